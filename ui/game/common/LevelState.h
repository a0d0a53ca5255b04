#pragma once
// What the menus read of the level being played; safe while the progression managers are missing.
#include <cstdint>

namespace LevelState {

bool IsChallengeActive();
// 1 to 15 while a challenge is played, else 0.
int32_t ActiveChallengeNumber();
bool IsBonusLevel();
int32_t CommonLevelNumber();

}  // namespace LevelState
