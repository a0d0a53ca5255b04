#pragma once
// Takes the process from the opening of the start-up scene to the transition to the game scene:
// waits for the preferences, sets the frame rate, queues its own loading steps and starts the
// transition, which runs the loading queue.

#include "engine/scene/Component.h"
#include "engine/tween/TweenManager.h"

class StartupManager : public engine::Component {
  COMPONENT_TYPE(StartupManager)

 public:
  static constexpr int MIN_TARGET_FRAME_RATE = 60;
  static constexpr engine::TweenCapacity TWEEN_CAPACITY{400, 150};

  static bool IsInitialized() { return initialized_; }

 protected:
  void OnFirstFrame() override;

 private:
  engine::Routine StartUp();
  static void QueueOwnSteps();
  static void SetUpTweens();

  static inline bool initialized_ = false;
};
