/*
 * Runs queued start-up steps one at a time from a coroutine, and later runtime actions from a
 * second one. ProcessLoadingQueue starts RunLoadingQueue, which picks the first step whose
 * dependencies are no longer queued, runs it through RunStep and waits some frames before the
 * next. Once the queue is empty it waits for the cloud save, and only then reports loading as
 * done. The three loading lists share their indices, so each insertion or removal must touch all
 * of them.
 */
#include "kernel/loading/ResourceManager.h"

#include <algorithm>
#include <memory>

#include "engine/core/Log.h"
#include "kernel/app/Singleton.h"
#include "kernel/cloudsave/CloudSaveManagerBase.h"
#include "kernel/events/CoreEvents.h"
#include "kernel/events/EventManager.h"

engine::Handle<ResourceManager> ResourceManager::instance;

void ResourceManager::OnCreate() { Singleton::SetInstance(this, instance); }

void ResourceManager::OnFirstFrame() {
  StartRoutine(RunRuntimeQueue());
  // Actions still waiting when the End event arrives are dropped unrun.
  if (EventManager::instance)
    EventManager::instance->AddListener<Events::Core::End>(this, [this] { runtimeQueue_.clear(); });
}

void ResourceManager::AddToLoadingQueue(Action action, std::string name, bool highPriority) {
  AddToLoadingQueue(std::move(action), std::move(name), std::nullopt, highPriority);
}

void ResourceManager::AddToLoadingQueue(Action action, std::string name,
                                        std::optional<std::vector<std::string>> dependencies, bool highPriority) {
  // Priority decides only the place in the queue; a step at the front is still passed over while
  // one of its dependencies is queued.
  if (highPriority) {
    loadingQueue_.insert(loadingQueue_.begin(), std::move(action));
    loadingNames_.insert(loadingNames_.begin(), std::move(name));
    loadingDependencies_.insert(loadingDependencies_.begin(), std::move(dependencies));
  } else {
    loadingQueue_.push_back(std::move(action));
    loadingNames_.push_back(std::move(name));
    loadingDependencies_.push_back(std::move(dependencies));
  }
}

void ResourceManager::ProcessLoadingQueue() {
  loadingDone_ = false;
  StartRoutine(RunLoadingQueue());
}

float ResourceManager::GetLoadingProgress() const {
  // Tested first, so that a finished run with no steps reads 1 and not 0. The quotient can reach 1
  // earlier, with 12 of 12 steps run but the cloud save still awaited; IsLoadingDone tells the two
  // apart.
  if (loadingDone_) return 1;
  if (loadingStepCount_ == 0) return 0;
  return static_cast<float>(loadingStepsFinished_) / static_cast<float>(loadingStepCount_);
}

void ResourceManager::AddToRuntimeQueue(Action action) { runtimeQueue_.push_back(std::move(action)); }

// With A depending on B and the queue A, B, the first call skips A and returns 1; once B is
// removed, A is eligible at 0. If several steps share a name, a dependant waits until the last of
// them has left the queue.
std::optional<size_t> ResourceManager::FirstEligibleStep() const {
  auto queued = [this](const std::string& name) {
    return std::find(loadingNames_.begin(), loadingNames_.end(), name) != loadingNames_.end();
  };
  for (size_t i = 0; i < loadingQueue_.size(); ++i) {
    const auto& dependencies = loadingDependencies_[i];
    if (!dependencies || std::none_of(dependencies->begin(), dependencies->end(), queued)) return i;
  }
  return std::nullopt;
}

void ResourceManager::RunStep(size_t index) {
  // Taken out first, so a step may queue further steps without disturbing the lists.
  Action action = std::move(loadingQueue_[index]);
  std::string name = std::move(loadingNames_[index]);
  auto at = static_cast<long>(index);
  loadingQueue_.erase(loadingQueue_.begin() + at);
  loadingNames_.erase(loadingNames_.begin() + at);
  loadingDependencies_.erase(loadingDependencies_.begin() + at);
  try {
    action();
  } catch (const std::exception& error) {
    engine::Log::Exception(error, name);
  } catch (...) {
    engine::Log::Error("Loading step " + name + " threw a value that is not an exception", ToString());
  }
  // A failed step counts as finished too. Its name has already left the queue, so steps depending
  // on it still run.
  ++loadingStepsFinished_;
}

engine::Routine ResourceManager::WaitUpdateInterval(int frames) {
  for (int i = 0; i < frames; ++i) co_await engine::EndOfFrame{};
}

engine::Routine ResourceManager::RunLoadingQueue() {
  if (CloudSaveManagerBase* backend = CloudSaveManagerBase::instance.Get()) backend->LoadAll(false);
  loadingStepCount_ = static_cast<int32_t>(loadingQueue_.size());
  loadingStepsFinished_ = 0;
  // Tested anew on each pass, so steps queued by a running step are run as well.
  while (!loadingQueue_.empty()) {
    if (auto index = FirstEligibleStep())
      RunStep(*index);
    else
      engine::Log::Error("Loop dependecies detected!");
    co_await WaitUpdateInterval(LOADING_QUEUE_UPDATE_INTERVAL_FRAMES);
  }
  co_await WaitForCloudSave();
  loadingDone_ = true;
}

namespace {
// The flag is shared because the waiting routine and this one can end in either order; neither may
// own it alone.
engine::Routine RunAndMarkFinished(engine::Routine routine, std::shared_ptr<bool> finished) {
  co_await std::move(routine);
  *finished = true;
}
}  // namespace

engine::Routine ResourceManager::WaitForCloudSave() {
  engine::Handle<CloudSaveManagerBase> backend = CloudSaveManagerBase::instance;
  if (!backend) co_return;
  // The wait runs on the backend, so it stops with it; a destroyed backend ends the wait.
  auto finished = std::make_shared<bool>(false);
  backend->StartRoutine(RunAndMarkFinished(backend->InitialWait(), finished));
  while (!*finished && backend) co_await engine::NextFrame{};
}

// An action queued while the wait for an empty queue is under way does not run at its end but
// after the next full wait, so it never runs with less than the whole interval behind it.
engine::Routine ResourceManager::RunRuntimeQueue() {
  while (true) {
    bool due = !runtimeQueue_.empty();
    co_await WaitUpdateInterval(RUNTIME_QUEUE_UPDATE_INTERVAL_FRAMES);
    // Checked again because the End event may have emptied the queue during the wait.
    if (!due || runtimeQueue_.empty()) continue;
    // Removed before it is called, since the action may itself add to the queue and move the
    // vector's storage.
    Action action = std::move(runtimeQueue_.front());
    runtimeQueue_.erase(runtimeQueue_.begin());
    try {
      action();
    } catch (...) {
      // Runtime actions are fire-and-forget: a failing one is dropped.
    }
  }
}
