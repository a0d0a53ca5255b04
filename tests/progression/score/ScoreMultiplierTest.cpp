// The score multiplier by common level number.

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "progression/score/ScoreManager.h"

namespace {

struct MultiplierCase {
  std::string name;
  int32_t level;
  int32_t expected;
};
void PrintTo(const MultiplierCase& c, std::ostream* out) { *out << c.name; }

class ScoreMultiplierTable : public ::testing::TestWithParam<MultiplierCase> {};

TEST_P(ScoreMultiplierTable, CountsTheStepsUpToTheLevel) {
  EXPECT_EQ(ScoreManager::CalculateScoreMultiplier(GetParam().level), GetParam().expected);
}

// The multiplier grows by one at each multiple of the interval of its range. Level 11 is odd in
// the range with interval 2 and stays at 10, while 12 gives 11. The ranges up to 200 add 10, 10,
// 10, 10 and 20, which makes 60. Above that each multiple of 10 counts, so the largest level adds
// its tenth minus the 20 multiples up to 200.
INSTANTIATE_TEST_SUITE_P(
    Levels, ScoreMultiplierTable,
    ::testing::Values(MultiplierCase{"BelowZero", -5, 0}, MultiplierCase{"Zero", 0, 0}, MultiplierCase{"One", 1, 1},
                      MultiplierCase{"Ten", 10, 10}, MultiplierCase{"Eleven", 11, 10},
                      MultiplierCase{"Twelve", 12, 11}, MultiplierCase{"Thirty", 30, 20},
                      MultiplierCase{"Sixty", 60, 30}, MultiplierCase{"Hundred", 100, 40},
                      MultiplierCase{"TwoHundred", 200, 60}, MultiplierCase{"ThreeHundred", 300, 70},
                      MultiplierCase{"LargestLevel", std::numeric_limits<int32_t>::max(),
                                     60 + std::numeric_limits<int32_t>::max() / 10 - 20}),
    [](const auto& info) { return info.param.name; });

// The table read literally: a step at every level n that its range's interval divides.
int32_t StepsByWalking(int32_t level) {
  int32_t steps = 0;
  for (int32_t n = 1; n <= level; ++n) {
    // The first range whose upper end reaches n decides the interval, so 30 still uses 2 and the
    // next step is at 33.
    int32_t interval = n <= 10 ? 1 : n <= 30 ? 2 : n <= 60 ? 3 : n <= 100 ? 4 : n <= 200 ? 5 : 10;
    if (n % interval == 0) ++steps;
  }
  return steps;
}

// A thousand levels pass through all six ranges, and ASSERT stops at the first mismatch.
TEST(ScoreMultiplier, MatchesTheStepTableForTheFirstThousandLevels) {
  for (int32_t level = 1; level <= 1000; ++level)
    ASSERT_EQ(ScoreManager::CalculateScoreMultiplier(level), StepsByWalking(level)) << "level " << level;
}

// The arguments are the level, the first and last level of the range and the interval. Level 15
// counts 12 and 14, level 99 is cut off at 30 and counts ten multiples, and a level before the
// range counts none. An interval of -1 counts each level, so 7 gives 7 and 12 is cut off at 10.
TEST(ScoreMultiplier, ARangeCountsItsMultiplesUpToTheLevel) {
  EXPECT_EQ(ScoreManager::GetAddedScoreMultiplierForRange(10, 11, 30, 2), 0);
  EXPECT_EQ(ScoreManager::GetAddedScoreMultiplierForRange(15, 11, 30, 2), 2);
  EXPECT_EQ(ScoreManager::GetAddedScoreMultiplierForRange(99, 11, 30, 2), 10);
  EXPECT_EQ(ScoreManager::GetAddedScoreMultiplierForRange(7, 1, 10, -1), 7);
  EXPECT_EQ(ScoreManager::GetAddedScoreMultiplierForRange(12, 1, 10, -1), 10);
}

}  // namespace
