#pragma once
// Where each level's file lies among the packed assets: prefix + zero-padded number + ".lvl".

#include <cstdint>
#include <optional>
#include <string>

namespace gameplay {

// The level kinds take the numeric values of the level sequence's LevelType.
struct LevelFileNames {
  static constexpr int32_t COMMON = 0;
  static constexpr int32_t BONUS = 1;
  static constexpr int32_t CHALLENGE = 2;

  // "SerializedLevels/SerializedLevel007.lvl" for common level 7; nothing for an unknown kind.
  static std::optional<std::string> GetSerializedLevelAddress(int32_t levelType, int levelNum);
  // Left-pads with "0" to at least `digitNum` digits; a longer number is kept whole.
  static std::string FormatNumber(int number, int digitNum);
  static std::string FormatCommonLevelNumber(int number) { return FormatNumber(number, 3); }
  static std::string FormatBonusLevelNumber(int number) { return FormatNumber(number, 3); }
  static std::string FormatChallengeLevelNumber(int number) { return FormatNumber(number, 2); }
};

}  // namespace gameplay
