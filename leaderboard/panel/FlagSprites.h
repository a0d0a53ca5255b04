#pragma once
// The rivals' flags, drawn by our own code as small striped pictures (the game ships no flag art):
// "flag-red-white", "flag-blue-yellow", "flag-green-white-red", "flag-black-red-gold",
// "flag-white-blue-cross", "flag-orange-white-green", "flag-red-star".
#include <memory>
#include <string_view>

#include "engine/ui/Sprite.h"

namespace FlagSprites {

constexpr int WIDTH = 48;
constexpr int HEIGHT = 32;

// Made on first use and kept; null (and a logged error) for an unknown name.
std::shared_ptr<const engine::Sprite> Find(std::string_view name);

}  // namespace FlagSprites
