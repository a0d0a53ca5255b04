#include "engine/core/Clock.h"

#include <algorithm>

namespace engine {

void Clock::BeginFrame(double realDelta) {
  double frame = IsVirtual() ? virtualFrameTime_ : std::max(0.0, realDelta);
  realtime_ += frame;
  unscaledDeltaTime_ = static_cast<float>(frame);
  unscaledTime_ += frame;
  // Capped after scaling: a fast time scale must not make one frame run unbounded physics steps.
  deltaTime_ = std::min(static_cast<float>(frame) * timeScale_, MAX_DELTA);
  time_ += deltaTime_;
  accumulator_ += deltaTime_;
  ++frameCount_;
}

int Clock::TakePhysicsSteps() {
  // A tiny epsilon keeps 0.02-second frames from drifting into a missed step.
  constexpr double EPSILON = 1e-6;
  int steps = static_cast<int>((accumulator_ + EPSILON) / FIXED_STEP);
  accumulator_ = std::max(0.0, accumulator_ - steps * static_cast<double>(FIXED_STEP));
  return steps;
}

}  // namespace engine
