#pragma once
// The one clock of the engine: game time under a time scale, unscaled time, real time and the
// frame count. The host advances it once per frame, either by measured wall time or, in tests and
// headless runs, by a fixed virtual frame time so that the same inputs give the same run.

#include <cstdint>

namespace engine {

class Clock {
 public:
  // Physics runs at 50 steps per second of game time, so slow motion slows physics too.
  static constexpr float FIXED_STEP = 0.02f;
  // A single frame never advances game time by more than this, whatever the time scale (a stall
  // or a fast time scale must not make a frame run unbounded physics steps).
  static constexpr float MAX_DELTA = 1.0f / 3.0f;

  // Starts a frame that lasted `realDelta` seconds of wall time (ignored with a virtual frame time).
  void BeginFrame(double realDelta);

  // Every frame lasts exactly `seconds`, real time included; 0 returns to measured time.
  void SetVirtualFrameTime(double seconds) { virtualFrameTime_ = seconds; }
  double virtualFrameTime() const { return virtualFrameTime_; }
  bool IsVirtual() const { return virtualFrameTime_ > 0; }

  // Frames per second the game asks for; the display paces them (vertical sync).
  int targetFrameRate() const { return targetFrameRate_; }
  void SetTargetFrameRate(int framesPerSecond) { targetFrameRate_ = framesPerSecond; }

  float timeScale() const { return timeScale_; }
  void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }

  float deltaTime() const { return deltaTime_; }
  float unscaledDeltaTime() const { return unscaledDeltaTime_; }
  double time() const { return time_; }
  double unscaledTime() const { return unscaledTime_; }
  double realtime() const { return realtime_; }
  int64_t frameCount() const { return frameCount_; }

  // Consumes whole physics steps accumulated from game time; returns how many to run now.
  int TakePhysicsSteps();
  // Fraction of a step left over after the steps of this frame, for interpolating rendered bodies.
  float physicsInterpolation() const { return static_cast<float>(accumulator_ / FIXED_STEP); }

 private:
  double virtualFrameTime_ = 0;
  int targetFrameRate_ = 60;
  float timeScale_ = 1;
  float deltaTime_ = 0;
  float unscaledDeltaTime_ = 0;
  double time_ = 0;
  double unscaledTime_ = 0;
  double realtime_ = 0;
  int64_t frameCount_ = 0;
  double accumulator_ = 0;
};

}  // namespace engine
