#pragma once
// Gives a colour to every coloured widget below the interface root "Canvas", inactive ones
// included. The world and the game palette both paint it; the one whose listener runs last shows.

#include <glm/glm.hpp>

namespace gameplay {

void PaintInterfaceColour(const glm::vec4& colour);

}  // namespace gameplay
