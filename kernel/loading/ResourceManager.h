#pragma once
// The loading queue: every manager queues one named initialisation step at its first frame,
// optionally at high priority or after other named steps; the scene transition runs the queue one
// step every second frame while the loading screen shows its bar. A cloud-save backend, when one
// exists, starts loading as the queue starts and is waited for once it is empty. After start-up a
// runtime queue runs queued actions the same way.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

class ResourceManager : public engine::Component {
  COMPONENT_TYPE(ResourceManager)

 public:
  using Action = std::function<void()>;

  static constexpr int LOADING_QUEUE_BATCH_SIZE = 1;
  static constexpr int LOADING_QUEUE_UPDATE_INTERVAL_FRAMES = 2;
  static constexpr int RUNTIME_QUEUE_UPDATE_INTERVAL_FRAMES = 2;

  static engine::Handle<ResourceManager> instance;

  // `name` is the queuing class's name with its namespace; a high-priority step goes to the front,
  // so among them the last queued runs first.
  void AddToLoadingQueue(Action action, std::string name, bool highPriority);
  // A dependency that was never queued, or whose step already ran, counts as met.
  void AddToLoadingQueue(Action action, std::string name, std::optional<std::vector<std::string>> dependencies,
                         bool highPriority);
  void ProcessLoadingQueue();
  bool IsLoadingDone() const { return loadingDone_; }
  // 1 once done; else the share of the steps run since processing started (0 before).
  float GetLoadingProgress() const;
  static int GetLoadingUpdateIntervalFrameCount() { return LOADING_QUEUE_UPDATE_INTERVAL_FRAMES; }

  void AddToRuntimeQueue(Action action);

  int32_t loadingStepCount() const { return loadingStepCount_; }
  int32_t loadingStepsFinished() const { return loadingStepsFinished_; }
  // The names of the steps still queued, in queue order.
  const std::vector<std::string>& loadingNames() const { return loadingNames_; }

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;

 private:
  engine::Routine RunLoadingQueue();
  // Runs the cloud-save backend's initial wait to its end; nothing without a backend.
  engine::Routine WaitForCloudSave();
  engine::Routine RunRuntimeQueue();
  std::optional<size_t> FirstEligibleStep() const;
  void RunStep(size_t index);
  engine::Routine WaitUpdateInterval(int frames);

  // Parallel lists: one index is one entry.
  std::vector<Action> loadingQueue_;
  std::vector<std::string> loadingNames_;
  std::vector<std::optional<std::vector<std::string>>> loadingDependencies_;
  std::vector<Action> runtimeQueue_;
  bool loadingDone_ = false;
  int32_t loadingStepCount_ = 0;
  int32_t loadingStepsFinished_ = 0;
};
