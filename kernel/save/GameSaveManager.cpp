/*
 * Moves each saved image through a chain of holders: openGroup_ while a group is open, then
 * saveQueue_, then inFlight_, and failed_ if its write did not succeed. Pump takes one step along
 * that chain per frame without waiting, and FlushNow runs the same steps in a blocking loop. A
 * unit stays whole all the way, so files saved as a group are also retried as a group. At most one
 * write is in flight, and Finish must clear it before StartNext runs again.
 */
#include "kernel/save/GameSaveManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/input/Application.h"
#include "kernel/app/Singleton.h"
#include "kernel/loading/ResourceManager.h"
#include "kernel/save/GameSave.h"

namespace Log = engine::Log;

namespace Internal {

engine::Handle<GameSaveManager> GameSaveManager::instance;

void GameSaveManager::OnCreate() {
  Singleton::SetInstance(this, instance);
  // Done before any write of this run can start, so a journal left behind is dealt with before a
  // new group uses the same path.
  RecoverInterruptedGroup();
  // Quitting, minimising or switching away right after a win must keep the win.
  engine::Handle<GameSaveManager> self(this);
  // Holds a handle and tests it at each call, rather than trusting a bare this to outlive the
  // listener.
  pauseListener_ = engine::Application::AddPauseListener([self](bool paused) {
    if (self) self->OnApplicationPause(paused);
  });
  focusListener_ = engine::Application::AddFocusListener([self](bool focused) {
    if (self && !focused) self->FlushNow();
  });
}

// The write loop begins only when the loading queue reaches this step; images saved earlier wait
// in saveQueue_ or go out with a flush.
void GameSaveManager::OnFirstFrame() {
  engine::Handle<GameSaveManager> self(this);
  if (ResourceManager* loading = ResourceManager::instance.Get())
    loading->AddToLoadingQueue([self] { if (self) self->StartWriter(); }, STEP_NAME, false);
}

void GameSaveManager::OnApplicationPause(bool pause) {
  if (pause) FlushNow();
}

void GameSaveManager::OnDestroy() {
  engine::Application::RemoveListener(pauseListener_);
  engine::Application::RemoveListener(focusListener_);
  // A group still open at the end of the process is written whole, like a closed one.
  groupDepth_ = 0;
  // Queue only lines the files up, so the flush has to come last. With the depth already at 0, a
  // group that closes later returns at once.
  Queue(std::move(openGroup_));
  openGroup_.clear();
  FlushNow();
}

namespace {
std::filesystem::path JournalPath() { return GameSave::Folder() / GameSaveManager::GROUP_JOURNAL_NAME; }
std::string Names(const SaveQueueUnit& unit) {
  std::string names;
  for (const SaveQueueElement& element : unit) names += (names.empty() ? "\"" : ", \"") + element.name + "\"";
  return names;
}
}  // namespace

void GameSaveManager::RecoverInterruptedGroup() {
  std::string backupErrors;
  engine::FileResult recovered = engine::RecoverFileGroup(JournalPath(), backupErrors);
  if (!backupErrors.empty()) Log::Error("Could not back up a grouped save: " + backupErrors);
  if (!recovered.ok) Log::Error("Could not finish the grouped save a stop interrupted: " + recovered.error);
}

void GameSaveManager::Save(std::string_view name, std::vector<uint8_t> data) {
  if (groupDepth_ == 0) {
    Queue({{std::string(name), std::move(data)}});
    return;
  }
  // A file saved twice in one group keeps its place and takes the newer data: saving A, B, then A
  // again leaves two entries, the new A and B.
  for (SaveQueueElement& element : openGroup_) {
    if (element.name == name) {
      element.data = std::move(data);
      return;
    }
  }
  openGroup_.push_back({std::string(name), std::move(data)});
}

void GameSaveManager::Queue(SaveQueueUnit files) {
  // A group closed without any save arrives here empty and must not become a unit.
  if (files.empty()) return;
  // Older failed images go back first, so that the new ones are queued after them and supersede
  // them.
  ReviveFailedUnitsSharing(files);
  saveQueue_.SaveTogether(std::move(files));
}

// One shared name brings back the whole unit: with {A, B} and {C} failed, saving B requeues A and
// B and leaves C. The index stays put after an erase because the next unit slides into that place.
void GameSaveManager::ReviveFailedUnitsSharing(const SaveQueueUnit& files) {
  for (size_t i = 0; i < failed_.size();) {
    bool shares = std::ranges::any_of(failed_[i], [&files](const SaveQueueElement& failed) {
      return std::ranges::any_of(files, [&failed](const SaveQueueElement& file) { return file.name == failed.name; });
    });
    if (!shares) {
      ++i;
      continue;
    }
    saveQueue_.Requeue(std::move(failed_[i]));
    failed_.erase(failed_.begin() + static_cast<long>(i));
  }
}

void GameSaveManager::OpenGroup() { ++groupDepth_; }

void GameSaveManager::CloseGroup() {
  // Only the outermost close queues the files: with two groups open, the first close takes the
  // depth from 2 to 1 and returns. A close at depth 0 is ignored, so the count can't go negative.
  if (groupDepth_ == 0 || --groupDepth_ > 0) return;
  SaveQueueUnit files = std::move(openGroup_);
  openGroup_.clear();
  Queue(std::move(files));
}

void GameSaveManager::StartWriter() { StartRoutine(WriteLoop()); }

engine::Routine GameSaveManager::WriteLoop() {
  for (;;) {
    Pump();
    co_await engine::NextFrame{};
  }
}

// Searches from newest to oldest, with failed units from the last one back, so the first hit is
// the image to use. The pointer leads into these containers: use it before the next save, pump or
// flush moves them.
const std::vector<uint8_t>* GameSaveManager::PendingImage(std::string_view name) const {
  auto find = [name](const SaveQueueUnit& unit) -> const std::vector<uint8_t>* {
    for (const SaveQueueElement& element : unit)
      if (element.name == name) return &element.data;
    return nullptr;
  };
  if (const std::vector<uint8_t>* grouped = find(openGroup_)) return grouped;
  if (const SaveQueueElement* queued = saveQueue_.Find(name)) return &queued->data;
  if (inFlight_)
    if (const std::vector<uint8_t>* writing = find(inFlight_->unit)) return writing;
  for (auto it = failed_.rbegin(); it != failed_.rend(); ++it)
    if (const std::vector<uint8_t>* failed = find(*it)) return failed;
  return nullptr;
}

// A name can appear more than once, for example when a file is saved again while its earlier image
// is being written.
std::vector<std::string> GameSaveManager::PendingFileNames() const {
  std::vector<std::string> names;
  auto add = [&names](const SaveQueueUnit& unit) {
    for (const SaveQueueElement& element : unit) names.push_back(element.name);
  };
  add(openGroup_);
  for (const SaveQueueUnit& unit : saveQueue_.units()) add(unit);
  if (inFlight_) add(inFlight_->unit);
  for (const SaveQueueUnit& unit : failed_) add(unit);
  return names;
}

void GameSaveManager::Pump() {
  if (inFlight_) {
    if (!inFlight_->write->IsDone()) return;
    Finish();
  }
  // A write started now is looked at from the next frame on.
  if (!saveQueue_.IsEmpty()) StartNext();
}

// Needs a queue that isn't empty and no write in flight; both callers make sure of that.
void GameSaveManager::StartNext() {
  SaveQueueUnit unit = *saveQueue_.TakeFirst();
  // Whether a backup is due is the local file's business: the writer copies it only when it
  // exists and is complete, whatever a cloud backend holds.
  std::shared_ptr<const engine::FileWrite> write;
  // A lone file has nothing to be kept in step with, so it goes without the journal. The group job
  // takes bare file names where the single job takes full paths.
  if (unit.size() == 1) {
    const SaveQueueElement& element = unit.front();
    write = writer_.Start(
        engine::FileWriteJob{GameSave::PathOf(element.name), GameSave::BackupPathOf(element.name), element.data});
  } else {
    engine::FileGroupWriteJob job{JournalPath(), {}};
    for (const SaveQueueElement& element : unit)
      job.files.push_back({element.name, GameSave::BackupPathOf(element.name).filename().string(), element.data});
    write = writer_.Start(std::move(job));
  }
  // The unit keeps its images during the write, so PendingImage can find them and Finish can put
  // them back after a failure.
  inFlight_ = InFlight{std::move(unit), std::move(write)};
}

// Call it only once the write is done. The slot is emptied first, so the unit is either dropped as
// written or handed to exactly one other holder. A backup that failed is logged but doesn't make
// the write count as failed.
void GameSaveManager::Finish() {
  InFlight done = std::move(*inFlight_);
  inFlight_.reset();
  std::string names = Names(done.unit);
  if (!done.write->backupError().empty()) Log::Error("Could not back up " + names + ": " + done.write->backupError());
  if (done.write->Succeeded()) return;
  Log::Error("Could not write save " + names + ": " + done.write->error());
  // A save queued meanwhile holds a newer image and takes the unit back in with it; otherwise the
  // unit waits for its retry.
  bool savedMeanwhile = std::ranges::any_of(
      done.unit, [this](const SaveQueueElement& element) { return saveQueue_.Find(element.name) != nullptr; });
  if (savedMeanwhile)
    saveQueue_.Requeue(std::move(done.unit));
  else
    failed_.push_back(std::move(done.unit));
}

void GameSaveManager::RequeueFailed() {
  std::vector<SaveQueueUnit> failed = std::move(failed_);
  failed_.clear();
  for (SaveQueueUnit& unit : failed) saveQueue_.Requeue(std::move(unit));
}

// Failed units are requeued once, before the loop. One that fails again with no newer save of its
// files waiting returns to failed_ and isn't tried again in this call, so a disk that refuses
// every write can't hold the loop forever. Saves of a group still open are not in the queue and
// stay unwritten, which is why OnDestroy queues them before flushing.
void GameSaveManager::FlushNow() {
  RequeueFailed();
  for (;;) {
    if (inFlight_) {
      inFlight_->write->Wait();
      Finish();
    }
    // Tested after Finish, which may itself have put a unit back into the queue.
    if (saveQueue_.IsEmpty()) return;
    StartNext();
  }
}

}  // namespace Internal
