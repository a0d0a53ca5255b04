/*
 * Answers lock questions from the live challenge list and keeps no state; a challenge it looks up
 * but cannot find counts as locked.
 */
#include "progression/challenges/ChallengeLocks.h"

#include "progression/challenges/ChallengesManager.h"

namespace ChallengeLocks {

namespace {
const ChallengeWinLevel* Find(int32_t index) {
  ChallengesManager* manager = ChallengesManager::instance.Get();
  return manager ? manager->GetChallenge(index) : nullptr;
}
}  // namespace

bool IsChallengeLocked(int32_t index) {
  // An iteration of the rule "locked when the previous one is locked or unfinished".
  for (int32_t i = 1; i <= index; ++i) {
    // For index 2 this looks at challenges 0 and 1, and the first unfinished one settles the
    // answer.
    const ChallengeWinLevel* previous = Find(i - 1);
    if (!previous || !previous->IsFinishedOnce()) return true;
  }
  return false;
}

bool IsVideoLocked(int32_t index) {
  // Index 2 gives 3 % 3 = 0, so it needs a video; index 3 gives 1 and does not.
  if ((index + 1) % 3 != 0) return false;
  const ChallengeWinLevel* challenge = Find(index);
  return !challenge || !challenge->IsSpecialUnlockConditionComplete();
}

bool IsAnyChallengeVideoLocked() {
  ChallengesManager* manager = ChallengesManager::instance.Get();
  if (!manager || !manager->IsInitialized()) return false;
  for (int32_t i = 0; i < ChallengesManager::CHALLENGE_COUNT; ++i)
    if (!IsChallengeLocked(i) && IsVideoLocked(i)) return true;
  return false;
}

}  // namespace ChallengeLocks
