#pragma once
// Takes the process from the opening of the start-up scene to the transition to the game scene:
// waits for the preferences, sets the frame rate, queues its own loading steps and starts the
// transition, which runs the loading queue.

#include <string>

#include "engine/scene/Component.h"
#include "engine/tween/TweenManager.h"

class StartupManager : public engine::Component {
  COMPONENT_TYPE(StartupManager)

 public:
  static constexpr int MIN_TARGET_FRAME_RATE = 60;
  static constexpr engine::TweenCapacity TWEEN_CAPACITY{400, 150};

  static bool IsInitialized() { return initialized_; }

  // The default shader-variant collection warmed up while loading; none when empty.
  std::string shaderVariantCollection;

  void ReadFields(engine::FieldReader& fields) override;

 protected:
  void OnFirstFrame() override;

 private:
  engine::Routine StartUp();
  void QueueOwnSteps() const;
  static void SetUpTweens();

  static inline bool initialized_ = false;
};
