/*
 * Builds a level file's address by choosing folder and name from the level kind and inserting the
 * padded number.
 */
#include "gameplay/level/LevelFileNames.h"

namespace gameplay {

std::string LevelFileNames::FormatNumber(int number, int digitNum) {
  std::string digits = std::to_string(number);
  // The cast keeps the comparison signed, so a zero or negative digitNum adds no padding; 7 with 3
  // digits gains two zeros.
  if (static_cast<int>(digits.size()) < digitNum) digits.insert(0, digitNum - digits.size(), '0');
  return digits;
}

std::optional<std::string> LevelFileNames::GetSerializedLevelAddress(int32_t levelType, int levelNum) {
  switch (levelType) {
    case COMMON: return "SerializedLevels/SerializedLevel" + FormatCommonLevelNumber(levelNum) + ".lvl";
    case BONUS: return "SerializedBonuses/SerializedBonus" + FormatBonusLevelNumber(levelNum) + ".lvl";
    case CHALLENGE: return "SerializedChallenges/SerializedChallenge" + FormatChallengeLevelNumber(levelNum) + ".lvl";
    default: return std::nullopt;
  }
}

}  // namespace gameplay
