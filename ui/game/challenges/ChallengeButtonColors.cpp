/*
 * Colours are computed from a button's place in the list alone, by linear ramps between fixed
 * points.
 */
#include "ui/game/challenges/ChallengeButtonColors.h"

#include <algorithm>

namespace ChallengeButtonColors {

glm::vec4 Open(int32_t index, int32_t count, float brightness) {
  // The ramp's two bends sit at 40 % and 60 % of the list (6 and 9 of 15), in single precision.
  const auto k = static_cast<int32_t>(static_cast<float>(count) * 0.4f);
  const auto m = static_cast<int32_t>(static_cast<float>(count) * 0.6f);
  const auto i = static_cast<float>(index);
  glm::vec4 color;
  // With 15 buttons, index 3 gives t = 3/6 and the colour {0, 0.827, 0.65, 1}. For an index from 0
  // to count - 1, the branch tests keep every divisor above zero.
  if (index < k) {
    float t = std::clamp(i / static_cast<float>(k), 0.0f, 1.0f);
    color = {0, 0.654902f + 0.34509802f * t, 1 - 0.7f * t, 1};
  } else if (index < m) {
    float t = (i - static_cast<float>(k)) / static_cast<float>(m - k);
    color = {t, 1, 0.3f - 0.3f * t, 1};
  } else {
    float t = (i - static_cast<float>(m)) / static_cast<float>(count - m);
    color = {1, 1 - t, 0, 1};
  }
  return color * brightness;
}

glm::vec4 Locked(int32_t index, int32_t count) {
  // With 15 buttons the grey falls by 0.03 a step, from 0.70 at index 0 to 0.28 at index 14.
  float g = (0.45f / static_cast<float>(count)) * static_cast<float>(count - index) + 0.25f;
  return {g, g, g, 1};
}

}  // namespace ChallengeButtonColors
