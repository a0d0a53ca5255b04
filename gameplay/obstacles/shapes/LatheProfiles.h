#pragma once
// Side profiles of the turned obstacle shapes: (radius, height) points from the bottom up, in
// units of the piece's widest radius and its full height. A point of radius 0 closes the piece
// on its axis.

#include <span>
#include <string_view>

#include <glm/glm.hpp>

namespace gameplay::LatheProfiles {

// The profile of a turned shape, or an empty span when the name is not one.
std::span<const glm::vec2> Find(std::string_view shape);

}  // namespace gameplay::LatheProfiles
