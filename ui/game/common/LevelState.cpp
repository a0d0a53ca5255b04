/*
 * Answers questions about the current level by asking the two progression managers afresh on each
 * call, with a neutral answer when a manager does not exist.
 */
#include "ui/game/common/LevelState.h"

#include "progression/challenges/ChallengesManager.h"
#include "progression/levels/LevelManager.h"

namespace LevelState {

bool IsChallengeActive() { return ChallengesManager::instance && ChallengesManager::instance->IsAnyChallengeActive(); }

int32_t ActiveChallengeNumber() {
  return IsChallengeActive() ? ChallengesManager::instance->GetActiveChallengeNumber() : 0;
}

bool IsBonusLevel() { return LevelManager::instance && LevelManager::instance->IsBonusLevel(); }

// Without a level manager the number reads as 1, not 0.
int32_t CommonLevelNumber() { return LevelManager::instance ? LevelManager::instance->GetCommonLevelNumber() : 1; }

}  // namespace LevelState
