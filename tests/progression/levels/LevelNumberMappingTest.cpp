// From played numbers to level files, and the endless replay order.

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <numeric>
#include <string>
#include <vector>

#include "kernel/random/QRandom.h"
#include "progression/levels/LevelNumberMapping.h"

namespace {

using namespace LevelNumberMapping;

// Largest number a saved int32 can hold, so the cases built on it show the mapping computes its
// result directly instead of stepping through passes.
constexpr int32_t INT_MAX32 = std::numeric_limits<int32_t>::max();

// An order whose entry i is 1000 + i, so an expected entry reads directly.
std::vector<int32_t> MarkedOrder(size_t length) {
  std::vector<int32_t> order(length);
  std::iota(order.begin(), order.end(), 1000);
  return order;
}

// One row for both functions under test. An orderLength below commonLevelCount stands for levels
// that are played once and left out of the endless order, as with 90 entries for 100 levels.
struct CommonCase {
  std::string name;
  int32_t number;
  int32_t commonLevelCount;
  size_t orderLength;
  int32_t expectedLevel;
  int32_t expectedPlaythrough;
};
// GoogleTest finds PrintTo by argument-dependent lookup and calls it when it reports a parameter,
// so a failure shows the case name instead of raw bytes.
void PrintTo(const CommonCase& c, std::ostream* out) { *out << c.name; }

class CommonLevelMapping : public ::testing::TestWithParam<CommonCase> {};

TEST_P(CommonLevelMapping, MapsTheNumberAndCountsThePlaythrough) {
  const CommonCase& c = GetParam();
  // Both functions must get the same order length, because the entry and the playthrough are
  // derived from it together.
  std::vector<int32_t> order = MarkedOrder(c.orderLength);
  EXPECT_EQ(MapCommonLevel(c.number, c.commonLevelCount, order), c.expectedLevel);
  EXPECT_EQ(PlaythroughIndex(c.number, c.commonLevelCount, order.size()), c.expectedPlaythrough);
}

// Past the last level the entry is (number - 1) % order length: 150 gives 149 % 100 = 49, marked
// 1049, while 101 with 90 entries gives 100 % 90 = 10, marked 1010. The playthrough is 1 + (number
// - count - 1) / order length, so 200 gives 1 + 99 / 100 = 1 and 201 gives 1 + 100 / 100 = 2. An
// empty order cannot be divided by, so 12 of 10 falls back to level 10.
INSTANTIATE_TEST_SUITE_P(
    Numbers, CommonLevelMapping,
    ::testing::Values(CommonCase{"FirstLevelIsItself", 1, 100, 100, 1, 0},
                      CommonCase{"LastAuthoredLevelIsItself", 100, 100, 100, 100, 0},
                      CommonCase{"OnePastTheLastIsEntry0", 101, 100, 100, 1000, 1},
                      CommonCase{"MidSecondPassIsEntry49", 150, 100, 100, 1049, 1},
                      CommonCase{"EndOfSecondPass", 200, 100, 100, 1099, 1},
                      CommonCase{"ThirdPassStartsAtEntry0Again", 201, 100, 100, 1000, 2},
                      CommonCase{"TenUniqueLevelsShiftTheEntry", 101, 100, 90, 1010, 1},
                      CommonCase{"AHugeNumberIsMappedAtOnce", INT_MAX32, 100, 90, 1000 + (INT_MAX32 - 1) % 90,
                                 1 + (INT_MAX32 - 101) / 90},
                      CommonCase{"ADamagedZeroStaysZero", 0, 100, 90, 0, 0},
                      CommonCase{"NoRepeatableLevelPlaysTheLastOne", 12, 10, 0, 10, 1}),
    [](const auto& info) { return info.param.name; });

struct BonusCase {
  std::string name;
  int32_t number;
  int32_t bonusLevelCount;
  int32_t expected;
};
void PrintTo(const BonusCase& c, std::ostream* out) { *out << c.name; }

class BonusLevelMapping : public ::testing::TestWithParam<BonusCase> {};

TEST_P(BonusLevelMapping, CyclesThroughTheBonusFiles) {
  EXPECT_EQ(MapBonusLevel(GetParam().number, GetParam().bonusLevelCount), GetParam().expected);
}

// The result is (number - 1) % count + 1, which keeps it in 1 to count: 10 of 5 gives 9 % 5 + 1 =
// 5, not 0, and the int32 maximum of 10 gives 6 + 1 = 7. With a count of zero there is no
// remainder to take, so the number comes back unchanged.
INSTANTIATE_TEST_SUITE_P(Numbers, BonusLevelMapping,
                         ::testing::Values(BonusCase{"WithinTheFilesIsItself", 5, 5, 5},
                                           BonusCase{"SevenOfFiveIsTwo", 7, 5, 2},
                                           BonusCase{"TenOfFiveIsFive", 10, 5, 5},
                                           BonusCase{"ElevenOfFiveIsOne", 11, 5, 1},
                                           BonusCase{"AHugeNumberIsMappedAtOnce", INT_MAX32, 10, 7},
                                           BonusCase{"NoBonusFilesLeaveTheNumber", 4, 0, 4}),
                         [](const auto& info) { return info.param.name; });

// Lists 1 to count without the unique levels, in ascending order. The tests use it both as the
// expected content of an order and as the starting list a shuffle is applied to.
std::vector<int32_t> Repeatable(int32_t count, const std::vector<int32_t>& unique) {
  std::vector<int32_t> numbers;
  for (int32_t n = 1; n <= count; ++n)
    if (std::find(unique.begin(), unique.end(), n) == unique.end()) numbers.push_back(n);
  return numbers;
}

TEST(EndlessOrder, IsAFixedShuffleOfTheRepeatableLevels) {
  std::vector<int32_t> unique{1, 2, 3};
  std::vector<int32_t> order = BuildEndlessOrder(80, unique);
  // Two separate calls must agree, since played numbers are mapped through the order and a
  // different one after a restart would change which level a number means.
  EXPECT_EQ(order, BuildEndlessOrder(80, unique));
  std::vector<int32_t> sorted = order;
  std::sort(sorted.begin(), sorted.end());
  // Equal after sorting means that each of the 77 repeatable levels occurs exactly once and none
  // of the three unique ones slipped in.
  EXPECT_EQ(sorted, Repeatable(80, unique));
  EXPECT_NE(order, Repeatable(80, unique));
}

// With no unique levels, the number after the last one plays entry 0, so a front equal to count
// would give the same level twice in a row. The second call at count 3 leaves just {2, 3}, which
// shows that the rule still holds for an order of two entries.
TEST(EndlessOrder, NeverStartsWithTheLastLevelWhenMoreThanTwoLevelsExist) {
  for (int32_t count = 3; count <= 120; ++count) {
    EXPECT_NE(BuildEndlessOrder(count, std::vector<int32_t>{}).front(), count) << count << " levels";
    EXPECT_NE(BuildEndlessOrder(count, std::vector<int32_t>{1}).front(), count) << count << " levels, 1 unique";
  }
}

// The rule: shuffle with 1997; while the last level leads, shuffle the result again with seed - 1.
TEST(EndlessOrder, ReshufflesTheShuffledOrderWithTheNextLowerSeed) {
  // Counts the level counts whose first shuffle leads with the last level. The search ends after
  // three of them, and the final check makes sure that the reshuffle branch was exercised at least
  // once.
  int found = 0;
  for (int32_t count = 3; count <= 300 && found < 3; ++count) {
    std::vector<int32_t> expected = Repeatable(count, {});
    Utils::QRandom::Shuffle(expected, ENDLESS_ORDER_SEED);
    if (expected.front() != count) {
      EXPECT_EQ(BuildEndlessOrder(count, std::vector<int32_t>{}), expected) << count << " levels";
      continue;
    }
    ++found;
    // Each round shuffles the list as the previous round left it. Starting again from the
    // ascending list with the lower seed would give another order.
    for (int32_t seed = ENDLESS_ORDER_SEED - 1; expected.front() == count; --seed)
      Utils::QRandom::Shuffle(expected, seed);
    EXPECT_EQ(BuildEndlessOrder(count, std::vector<int32_t>{}), expected) << count << " levels";
  }
  EXPECT_GT(found, 0) << "no level count led with its last level after the first shuffle";
}

// A lone entry 5 is also the last level and leads after any shuffle, so reshuffling until it moves
// would not end. With all five levels unique the order is empty and has no front to look at.
TEST(EndlessOrder, ASingleRepeatableLevelEndsTheReshuffle) {
  EXPECT_EQ(BuildEndlessOrder(5, std::vector<int32_t>{1, 2, 3, 4}), std::vector<int32_t>{5});
  EXPECT_EQ(BuildEndlessOrder(5, std::vector<int32_t>{1, 2, 3, 4, 5}), std::vector<int32_t>{});
}

// With two levels the first shuffle stands even if level 2 leads it.
TEST(EndlessOrder, TwoLevelsKeepTheirFirstShuffle) {
  std::vector<int32_t> expected{1, 2};
  Utils::QRandom::Shuffle(expected, ENDLESS_ORDER_SEED);
  EXPECT_EQ(BuildEndlessOrder(2, std::vector<int32_t>{}), expected);
}

}  // namespace
