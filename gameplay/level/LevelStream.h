#pragma once
// The decoded level stream: six sections, each a uint16 count and its records, little-endian,
// with no header. Reading trusts nothing: every read is bounds-checked and every obstacle index is
// checked against the obstacle list before anything is built from the layout.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "gameplay/level/LevelLayout.h"

namespace gameplay {

// The layout, or nothing with `error` saying what is wrong and where.
std::optional<LevelLayout> ReadLevelStream(std::span<const uint8_t> stream, std::string& error);

// The stream of a layout, or nothing with `error` when a value does not fit its field.
std::optional<std::vector<uint8_t>> WriteLevelStream(const LevelLayout& layout, std::string& error);

}  // namespace gameplay
