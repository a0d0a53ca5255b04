/*
 * Builds the level id from the state of the level and challenge managers, either of which may be
 * absent.
 */
#include "services/analytics/AnalyticsExtensions.h"

#include <cstdio>

#include "progression/challenges/ChallengesManager.h"
#include "progression/levels/LevelManager.h"

namespace {
constexpr int32_t FIRST_UNWRITTEN_NUMBER = 10000;

const char* KindWord(AnalyticsExtensions::LevelKind kind) {
  switch (kind) {
    case AnalyticsExtensions::LevelKind::BONUS: return "Bonus";
    case AnalyticsExtensions::LevelKind::CHALLENGE: return "Challenge";
    case AnalyticsExtensions::LevelKind::LEVEL: break;
  }
  // LEVEL and values outside the enum both end here.
  return "Level";
}
}  // namespace

std::string AnalyticsExtensions::LevelId(LevelKind kind, int32_t commonLevelNumber) {
  // Keeps the number part at four digits: 37 gives "Level_0037", 9999 gives "Level_9999" and 10000
  // gives "Level_9999+".
  if (commonLevelNumber >= FIRST_UNWRITTEN_NUMBER) return std::string(KindWord(kind)) + "_9999+";
  char text[32];
  std::snprintf(text, sizeof text, "%s_%04d", KindWord(kind), static_cast<int>(commonLevelNumber));
  return text;
}

std::string AnalyticsExtensions::GetCurrentLevelId() const {
  const LevelManager* levels = LevelManager::instance.Get();
  const ChallengesManager* challenges = ChallengesManager::instance.Get();
  LevelKind kind = LevelKind::LEVEL;
  // Bonus is tested first, so it wins over an active challenge. Without a level manager the number
  // is 1, as in "Level_0001".
  if (levels && levels->bonusActivated)
    kind = LevelKind::BONUS;
  else if (challenges && challenges->IsAnyChallengeActive())
    kind = LevelKind::CHALLENGE;
  return LevelId(kind, levels ? levels->commonLevelNumber : 1);
}
