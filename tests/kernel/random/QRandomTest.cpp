/*
 * Pins the results of the seeded generator and of the ranges, shuffles and picks built on it, then
 * checks their edge cases. Calls with a seed argument are compared with fixed values, while calls
 * without one use a shared sequence that SetSeed restarts. Where the draw is left to chance, a
 * test checks only bounds or membership, sorts the result, or uses input that allows a single
 * answer. PickWeighted takes the drawn fraction as an argument, which lets the rare rounding miss
 * be tested directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "kernel/random/QRandom.h"
#include "kernel/random/WeightedPick.h"

using Utils::QRandom;
using Utils::SubtractiveGenerator;

namespace {

// Pinned outputs: a change here changes every seeded order of the game (level replay order,
// notification texts, rival names), so it must never happen by accident.
TEST(SubtractiveGenerator, GivesTheGoldenSequenceForASeed) {
  SubtractiveGenerator r(42);
  std::vector<int32_t> drawn;
  for (int i = 0; i < 5; ++i) drawn.push_back(r.Next(0, 1000000));
  EXPECT_EQ(drawn, (std::vector<int32_t>{668872, 210536, 72728, 401604, 116397}));

  // A negative seed is valid and has a fixed sequence of its own.
  SubtractiveGenerator negative(-7);
  EXPECT_DOUBLE_EQ(negative.NextDouble(), 0.045198633356578012);
  EXPECT_DOUBLE_EQ(negative.NextDouble(), 0.9156325230913388);
}

TEST(SubtractiveGenerator, DrawsStayInsideTheirRanges) {
  SubtractiveGenerator r(5);
  // Both start beyond the opposite end of the range, so the first draw replaces them. The upper
  // bound is exclusive: Next(-3, 4) gives -3 to 3, and 20000 draws are ample to meet both ends.
  int32_t low = 100, high = -100;
  for (int i = 0; i < 20000; ++i) {
    int32_t v = r.Next(-3, 4);
    low = std::min(low, v);
    high = std::max(high, v);
    double u = r.NextDouble();
    ASSERT_GE(u, 0.0);
    ASSERT_LT(u, 1.0);
  }
  EXPECT_EQ(low, -3);
  EXPECT_EQ(high, 3);
  // An empty range gives its lower bound instead of failing.
  EXPECT_EQ(r.Next(0), 0);
  EXPECT_EQ(r.Next(7, 7), 7);
}

TEST(QRandomSeeded, GoldenRangesPicksShufflesAndDraws) {
  EXPECT_EQ(QRandom::Range(0, 100, 0), 92);
  EXPECT_EQ(QRandom::Range(0, 100, 1), 36);
  EXPECT_EQ(QRandom::Range(0, 100, 2024), 41);

  std::vector<float> weights{1, 2, 3, 4};
  std::vector<int32_t> picks;
  // The picks are indices, not weights: a 2 stands for the entry of weight 3.
  for (int32_t seed : {1, 2, 3, 4, 5}) picks.push_back(QRandom::Index(weights, seed));
  EXPECT_EQ(picks, (std::vector<int32_t>{2, 3, 1, 3, 1}));

  std::vector<int> list{1, 2, 3, 4, 5, 6, 7, 8};
  QRandom::Shuffle(list, 12345);
  EXPECT_EQ(list, (std::vector<int>{7, 4, 2, 1, 3, 8, 6, 5}));

  auto drawn = QRandom::Randoms(std::vector<int>{10, 20, 30, 40, 50}, 3, 99);
  ASSERT_TRUE(drawn);
  EXPECT_EQ(*drawn, (std::vector<int>{10, 30, 40}));
}

// Shuffle permutes the order it is given and does not go back to a sorted one. The same seed,
// 12344, therefore ends differently from a shuffled start than from a fresh list, and a caller
// that wants a repeatable order must start from the same list. Sorting at the end shows that no
// element was lost or doubled.
TEST(QRandomSeeded, ShufflingAgainShufflesTheShuffledOrder) {
  std::vector<int> once{1, 2, 3, 4, 5, 6, 7, 8};
  QRandom::Shuffle(once, 12345);
  std::vector<int> twice = once;
  QRandom::Shuffle(twice, 12344);
  std::vector<int> fresh{1, 2, 3, 4, 5, 6, 7, 8};
  QRandom::Shuffle(fresh, 12344);
  EXPECT_NE(twice, fresh);
  std::sort(twice.begin(), twice.end());
  EXPECT_EQ(twice, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}

// After a shuffle the generator stands where length - 1 draws leave an identical one.
TEST(QRandomShuffle, MakesLengthMinusOneDraws) {
  for (int length : {0, 1, 2, 5}) {
    SubtractiveGenerator used(3), reference(3);
    std::vector<int> items(static_cast<size_t>(length));
    QRandom::Shuffle(items, used);
    // Starting at 1 gives length - 1 draws, so none for lengths 0 and 1. One draw more or less in
    // Shuffle would shift every later result taken from the same generator.
    for (int i = 1; i < length; ++i) reference.NextDouble();
    EXPECT_EQ(used.NextDouble(), reference.NextDouble()) << "length " << length;
  }
}

TEST(QRandomRange, EdgesOfIntegerRanges) {
  EXPECT_EQ(QRandom::Range(3, 3), 3);
  // The upper bound of an integer range is exclusive, so 0 is the only possible result.
  for (int i = 0; i < 100; ++i) EXPECT_EQ(QRandom::Range(0, 1), 0);
  EXPECT_EQ(QRandom::Range(QRandom::Domain<int32_t>(4, 5)), 4);
  float f = QRandom::Range(QRandom::Domain<float>(2.0f, 2.5f));
  EXPECT_GE(f, 2.0f);
  // For floats the upper bound itself is accepted, unlike for integers.
  EXPECT_LE(f, 2.5f);
}

struct PickCase {
  const char* name;
  std::vector<float> weights;
  int32_t expected;
};
// GoogleTest finds this overload by argument type and prints the case name in failure messages
// instead of raw bytes.
void PrintTo(const PickCase& c, std::ostream* os) { *os << c.name; }

class WeightedPick : public ::testing::TestWithParam<PickCase> {};

// At most one entry has weight in each case, so the answer is the same whatever is drawn: {0, 0,
// 5} gives 2 every time. Without any weight the answer is -1, which callers must check before
// using it as an index.
TEST_P(WeightedPick, AnswersWithoutDrawingAtRandom) {
  for (int i = 0; i < 50; ++i) EXPECT_EQ(QRandom::Index(std::span<const float>(GetParam().weights)), GetParam().expected);
}

// The case name becomes part of the test name, so it must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Cases, WeightedPick,
                         ::testing::Values(PickCase{"NoWeights", {}, -1}, PickCase{"AllZero", {0, 0, 0}, -1},
                                           PickCase{"OnlyTheLast", {0, 0, 5}, 2}, PickCase{"OnlyTheFirst", {3, 0, 0}, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WeightedPickInts, IntWeightsPickLikeFloats) {
  std::vector<int32_t> weights{0, 4, 0};
  EXPECT_EQ(QRandom::Index(std::span<const int32_t>(weights)), 1);
}

TEST(WeightedPickWithoutReplacement, HandsOutEveryIndexOnceThenNone) {
  std::vector<float> weights{1, 1, 1};
  std::vector<bool> chosen(3, false);
  std::vector<int32_t> picks;
  // Each pick marks its index in chosen, which takes that entry out of the following picks. Once
  // all three are marked, the next call gives -1.
  for (int i = 0; i < 3; ++i) picks.push_back(QRandom::Index(weights, chosen));
  std::sort(picks.begin(), picks.end());
  EXPECT_EQ(picks, (std::vector<int32_t>{0, 1, 2}));
  EXPECT_EQ(QRandom::Index(weights, chosen), -1);
}

// Chosen holds the flags before the pick and chosenAfter those expected after it, so a case also
// shows which entry was marked.
struct MissCase {
  const char* name;
  std::vector<float> weights;
  std::vector<bool> chosen;
  int32_t expected;
  std::vector<bool> chosenAfter;
};
void PrintTo(const MissCase& c, std::ostream* os) { *os << c.name; }

class WeightedPickMiss : public ::testing::TestWithParam<MissCase> {};

// A fraction of 1 (a draw just below 1 rounded up in single precision) misses every entry.
TEST_P(WeightedPickMiss, SettlesOnTheLastOpenEntryWithWeight) {
  const MissCase& c = GetParam();
  std::vector<bool> chosen = c.chosen;
  EXPECT_EQ(Utils::PickWeighted(c.weights, &chosen, 1.0f), c.expected);
  EXPECT_EQ(chosen, c.chosenAfter);
}

// With weights {1, 2, 3} a miss settles on index 2; if that is already chosen, on index 1, which
// is then marked. An open last entry of weight 0 is passed over in the same way. In NothingLeft
// index 0 is taken and index 1 has no weight, so the result is -1 and the flags stay as they were.
INSTANTIATE_TEST_SUITE_P(
    Cases, WeightedPickMiss,
    ::testing::Values(MissCase{"LastIsOpen", {1, 2, 3}, {false, false, false}, 2, {false, false, true}},
                      MissCase{"LastIsChosen", {1, 2, 3}, {false, false, true}, 1, {false, true, true}},
                      MissCase{"LastHasNoWeight", {1, 2, 0}, {false, false, false}, 1, {false, true, false}},
                      MissCase{"NothingLeft", {1, 0}, {true, false}, -1, {true, false}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WeightedPickMissWithReplacement, NeverPicksAZeroWeight) {
  // Null means that picks are not tracked. The miss still has to pass over the weight of 0 at the
  // end and give index 0.
  EXPECT_EQ(Utils::PickWeighted(std::vector<float>{4, 0}, nullptr, 1.0f), 0);
}

TEST(WeightedPickWithoutReplacement, ChosenArrayOfAnotherLengthMarksNothing) {
  std::vector<float> weights{1, 1, 1};
  // Two flags for three weights: the call is refused as a whole, without marking even the entries
  // that do have a flag.
  std::vector<bool> chosen(2, false);
  EXPECT_EQ(QRandom::Index(weights, chosen), -1);
  EXPECT_EQ(chosen, (std::vector<bool>{false, false}));
}

TEST(QRandomRandoms, DrawsWithoutRepeatsOrNothing) {
  std::vector<int> list{1, 2, 3};
  // Asking for more elements than the list has gives no value at all, whereas a count of zero or
  // less gives an empty list. Callers have to tell the two apart.
  EXPECT_FALSE(QRandom::Randoms(list, 4, 1));
  auto all = QRandom::Randoms(list, 3, 1);
  ASSERT_TRUE(all);
  std::sort(all->begin(), all->end());
  EXPECT_EQ(*all, list);
  EXPECT_TRUE(QRandom::Randoms(list, 0, 1)->empty());
  EXPECT_TRUE(QRandom::Randoms(list, -2, 1)->empty());
  EXPECT_EQ(QRandom::Randoms(list, 2, 8), QRandom::Randoms(list, 2, 8));
  // The draws work on a copy or on indices; the caller's list keeps its order.
  EXPECT_EQ(list, (std::vector<int>{1, 2, 3}));
}

TEST(QRandomRandom, PicksAnElementOfTheList) {
  std::vector<int> list{4, 8, 15};
  for (int i = 0; i < 50; ++i) {
    const int* picked = QRandom::Random(list);
    ASSERT_NE(picked, nullptr);
    EXPECT_NE(std::find(list.begin(), list.end(), *picked), list.end());
  }
}

TEST(QRandomRandom, AnEmptyListGivesNothingAndLogs) {
  // The error is expected, so it is kept off the test output; the capture still receives it. The
  // switch is global and must be turned on again for later tests.
  engine::Log::SetStderrEnabled(false);
  engine::LogCapture log;
  EXPECT_EQ(QRandom::Random(std::vector<int>{}), nullptr);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Random pick from an empty list: nothing picked"));
  engine::Log::SetStderrEnabled(true);
}

TEST(QRandomShared, ASeedRepeatsTheSharedSequence) {
  // Floats and an integer are mixed so that both kinds of range are shown to follow the seed.
  auto draws = [] {
    std::vector<float> drawn;
    for (int i = 0; i < 4; ++i) drawn.push_back(QRandom::Range(0.0f, 10.0f));
    drawn.push_back(static_cast<float>(QRandom::Range(0, 1000)));
    return drawn;
  };
  QRandom::SetSeed(7);
  std::vector<float> first = draws();
  QRandom::SetSeed(7);
  EXPECT_EQ(draws(), first);
  QRandom::SetSeed(8);
  EXPECT_NE(draws(), first);
}

TEST(QRandomShared, ValueStaysBelowOne) {
  QRandom::SetSeed(3);
  for (int i = 0; i < 10000; ++i) {
    float u = QRandom::Value();
    ASSERT_GE(u, 0.0f);
    // A double just below 1 can round up to 1.0f when narrowed, so the strict bound is worth
    // checking on the float itself.
    ASSERT_LT(u, 1.0f);
  }
}

}  // namespace
