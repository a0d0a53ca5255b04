#pragma once
// The game's clock: frame deltas capped at one fifteenth of a second, so one long frame (a hitch,
// a return from the background) moves the game by at most that much, and running sums of capped
// time since start. All state is class-wide; the component advances the sums each frame and, in
// its loading step, registers the console commands and shortcuts that halve and double the time
// scale.

#include <cstdint>

#include "engine/scene/Component.h"

class GameTime : public engine::Component {
  COMPONENT_TYPE(GameTime)

 public:
  static constexpr float MAX_DELTA_TIME = 1.0f / 15.0f;
  static constexpr const char* CONSOLE_NAMESPACE = "time";

  static float DeltaTime();
  static float UnscaledDeltaTime();
  static float TimeSinceStart() { return time_; }
  static float UnscaledTimeSinceStart() { return unscaledTime_; }
  static float RealTimeSinceStart() { return realTime_; }
  // Whole target frames the last frame's delta covered (never below 1); computed once per frame.
  static int32_t FrameEquivalence();
  static int32_t UnscaledFrameEquivalence();
  static void SlowDown();
  static void SpeedUp();

  // Back to the values of a fresh process; for tests that run several engines in one process.
  static void ResetForTests();

 protected:
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  static void RegisterDebugCommands();
  static void UpdateFrameEquivalence();
  static int32_t TakeWholeFrames(float& timer, float delta, float period);

  static inline float equivalenceTimer_ = 0;
  static inline float unscaledEquivalenceTimer_ = 0;
  static inline float realTime_ = 0;
  static inline float time_ = 0;
  static inline float unscaledTime_ = 0;
  static inline int64_t lastFrameEquivalenceUpdateFrameNumber_ = -1;
  static inline int32_t frameEquivalence_ = 1;
  static inline int32_t unscaledFrameEquivalence_ = 1;
};
