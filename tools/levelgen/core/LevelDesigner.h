#pragma once
// Designs every level of the game from its kind and number, the same way on every run: early
// common levels are short and open, later ones longer, denser and animated; bonus levels are
// gem runs through knockable obstacles; each challenge has its own theme.

#include <optional>
#include <string>
#include <vector>

#include "gameplay/level/LevelFileNames.h"
#include "gameplay/level/LevelLayout.h"

namespace levelgen {

constexpr int COMMON_LEVEL_COUNT = 80;
constexpr int BONUS_LEVEL_COUNT = 10;
constexpr int CHALLENGE_COUNT = 15;
// Common levels that teach the controls and are not replayed after the last one.
constexpr int UNIQUE_LEVEL_COUNT = 3;

struct LevelId {
  int32_t kind = gameplay::LevelFileNames::COMMON;
  int number = 1;
};

std::vector<LevelId> AllLevels();

// Why a layout cannot ship (its finish lies past the longest track the floor carries, or no
// corridor leads through it), or nothing when it can.
std::optional<std::string> RefusalOf(const gameplay::LevelLayout& layout);

// A layout that fits the track and is winnable (its corridor checked), or nothing with `error`
// when no design passes: each kind and number is tried with a few seeds in a fixed order.
std::optional<gameplay::LevelLayout> DesignLevel(const LevelId& id, std::string& error);

}  // namespace levelgen
