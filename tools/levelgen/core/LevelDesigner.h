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

// A winnable layout (its corridor checked), or nothing with `error` when no design passes.
std::optional<gameplay::LevelLayout> DesignLevel(const LevelId& id, std::string& error);

}  // namespace levelgen
