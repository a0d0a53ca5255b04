#pragma once
// The ball's share of the track. A track of length 0 or less (a level that could not be built)
// counts as not started, so neither the progress nor a percent made from it is ever NaN.

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace gameplay {

inline float TrackProgress(float ballZ, float trackLength) {
  if (!(trackLength > 0) || !std::isfinite(ballZ)) return 0;
  return std::clamp(ballZ / trackLength, 0.0f, 1.0f);
}

// The integer part of progress × 100, for a progress that may come from anywhere.
inline int32_t ProgressPercent(float progress) {
  if (!std::isfinite(progress)) return 0;
  return static_cast<int32_t>(std::clamp(progress, 0.0f, 1.0f) * 100.0f);
}

}  // namespace gameplay
