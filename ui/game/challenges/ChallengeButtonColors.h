#pragma once
// The colours of the challenges screen's buttons: open ones run from blue through green and yellow
// to red along the list, dimmed once finished; locked ones are greys that darken down the list.
#include <cstdint>

#include <glm/glm.hpp>

namespace ChallengeButtonColors {

// Button `index` of `count`, open, multiplied in all four channels by `brightness`.
glm::vec4 Open(int32_t index, int32_t count, float brightness);
glm::vec4 Locked(int32_t index, int32_t count);

}  // namespace ChallengeButtonColors
