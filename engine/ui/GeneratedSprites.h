#pragma once
// The sprites of the game's look, drawn by our own code as distance fields so they stay crisp at
// any scale: "rounded-box" and "bevelled-box" (nine-sliced), "circle", "ring", "star", "heart",
// "gem", "key", "lock", "check-mark", "arrow-left", "arrow-right", "arrow-up", "arrow-down",
// "gear", "share", "play", "video", "home", "speaker", "vibration", "bell", "close" and "restart".
// All are white (the bevel darker) and take the image's colour; all but the two-toned
// bevelled box are drawn into the shared interface atlas.

#include <memory>
#include <string_view>
#include <vector>

#include "engine/ui/Sprite.h"

namespace engine::GeneratedSprites {

constexpr int ICON_SIZE = 128;
constexpr int BOX_SIZE = 128;
constexpr float BOX_CORNER_RADIUS = 40;
constexpr float SPREAD = 8;  // pixels of distance either side of an edge that the field holds

// The sprite of that name, made on first use; null (and a logged error) for an unknown name.
std::shared_ptr<const Sprite> Find(std::string_view name);
const std::vector<std::string_view>& Names();

}  // namespace engine::GeneratedSprites
