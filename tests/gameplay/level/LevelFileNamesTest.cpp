/*
 * Pins down how a level kind and number become the path of a level file. A table of cases feeds
 * one parameterized test of the address, and a plain test covers the zero padding by itself.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "gameplay/level/LevelFileNames.h"

using gameplay::LevelFileNames;

namespace {

struct FileNameCase {
  const char* name;
  int32_t levelType;
  int levelNum;
  // std::nullopt stands for a kind without a file, as for 3 and -1, so a path returned where none
  // belongs fails the same comparison as a wrong path.
  std::optional<std::string> expected;
};

void PrintTo(const FileNameCase& c, std::ostream* os) { *os << c.name; }

class LevelFileName : public ::testing::TestWithParam<FileNameCase> {};

TEST_P(LevelFileName, FollowsThePrefixAndPaddingOfItsKind) {
  EXPECT_EQ(LevelFileNames::GetSerializedLevelAddress(GetParam().levelType, GetParam().levelNum), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LevelFileName,
    ::testing::Values(
        FileNameCase{"CommonPadsToThree", 0, 7, "SerializedLevels/SerializedLevel007.lvl"},
        FileNameCase{"CommonThreeDigits", 0, 100, "SerializedLevels/SerializedLevel100.lvl"},
        FileNameCase{"CommonLongerIsNotCut", 0, 1000, "SerializedLevels/SerializedLevel1000.lvl"},
        FileNameCase{"CommonFourDigits", 0, 1234, "SerializedLevels/SerializedLevel1234.lvl"},
        FileNameCase{"BonusPadsToThree", 1, 2, "SerializedBonuses/SerializedBonus002.lvl"},
        FileNameCase{"ChallengePadsToTwo", 2, 3, "SerializedChallenges/SerializedChallenge03.lvl"},
        FileNameCase{"ChallengeTwoDigits", 2, 15, "SerializedChallenges/SerializedChallenge15.lvl"},
        FileNameCase{"UnknownKindHasNoFile", 3, 1, std::nullopt},
        FileNameCase{"NegativeKindHasNoFile", -1, 1, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LevelFileNumber, PadsWithZerosUpToTheWidthOnly) {
  // The width is a minimum: 5 at width 4 becomes 0005, while 12345 at width 2 keeps its five
  // digits.
  EXPECT_EQ(LevelFileNames::FormatNumber(5, 4), "0005");
  EXPECT_EQ(LevelFileNames::FormatNumber(12345, 2), "12345");
  EXPECT_EQ(LevelFileNames::FormatNumber(0, 0), "0");
}

}  // namespace
