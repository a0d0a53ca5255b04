// The simulated ranking: the cycle of steps, the player's two ranks and the rivals handed out
// around the player, checked against rank scores summed directly from the cycle.

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <limits>
#include <numeric>
#include <vector>

#include "leaderboard/ranking/LeaderboardsRanking.h"

namespace {

// The maximum score divided by the starting rank is about 4.015, which gives the cycle of 0 to 8:
// nine steps that sum to 36. 174342 - 3 is 174339, a multiple of 9, so rank 1 is reached exactly
// at the end of a cycle.
constexpr int32_t STARTING_RANK = 174342;
constexpr int32_t MAX_SCORE = 700000;
constexpr int32_t LARGEST = std::numeric_limits<int32_t>::max();

struct StepCase {
  const char* label;
  int32_t startingRank;
  int32_t maxScore;
  std::vector<int32_t> sorted;  // the cycle's entries in order
};

// Expected entries for a ratio that rounds to last / 2, because the numbers 0 to last average
// exactly that. A ratio of 5.5 rounds to 6 and gives 0 to 12.
std::vector<int32_t> Range(int32_t last) {
  std::vector<int32_t> steps(static_cast<size_t>(last) + 1);
  std::iota(steps.begin(), steps.end(), 0);
  return steps;
}
// Expected entries when the ratio is small, zero or negative: ten ones after length - 10 zeros,
// already sorted. Length 30 averages a third of a point per rank, close to the ratio 0.3. The
// length must be at least 10, or the unsigned subtraction wraps.
std::vector<int32_t> OnesAndZeros(size_t length) {
  std::vector<int32_t> steps(length - 10, 0);
  steps.insert(steps.end(), 10, 1);
  return steps;
}

class StepCycle : public testing::TestWithParam<StepCase> {};

TEST_P(StepCycle, HoldsTheEntriesOfItsRatioShuffledInPlace) {
  const StepCase& c = GetParam();
  std::vector<int32_t> steps = LeaderboardsRanking::Increments(c.startingRank, c.maxScore);
  std::vector<int32_t> sorted = steps;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, c.sorted);
  EXPECT_NE(steps, sorted) << "the cycle is shuffled";
  EXPECT_EQ(steps, LeaderboardsRanking::Increments(c.startingRank, c.maxScore)) << "with a fixed seed";
}

// The two half ratios pin the rounding: 9 / 2 is 4.5 and goes down to 4, while 11 / 2 is 5.5 and
// goes up to 6. The rows with a zero or negative number expect the same 20 entries, including a
// starting rank of 0, for which no ratio exists.
INSTANTIATE_TEST_SUITE_P(
    Configurations, StepCycle,
    testing::Values(StepCase{"defaults", STARTING_RANK, MAX_SCORE, Range(8)},
                    StepCase{"ratio_4_5_halves_down_to_4", 2, 9, Range(8)},
                    StepCase{"ratio_5_5_halves_up_to_6", 2, 11, Range(12)},
                    StepCase{"max_score_0", 1000, 0, OnesAndZeros(20)},
                    StepCase{"ratio_0_3", 1000, 300, OnesAndZeros(30)},
                    StepCase{"starting_rank_0", 0, MAX_SCORE, OnesAndZeros(20)},
                    StepCase{"negative_max_score", 1000, -5000, OnesAndZeros(20)},
                    StepCase{"negative_starting_rank", -1000, 5000, OnesAndZeros(20)},
                    StepCase{"both_0", 0, 0, OnesAndZeros(20)}),
    [](const testing::TestParamInfo<StepCase>& info) { return std::string(info.param.label); });

TEST(StepCycle, DefaultsStartWithTheirFixedShuffle) {
  // The order matters as well as the entries, since the running sums are the rank scores from the
  // bottom up: 4, 10, 10, 12, 13, 18, 21, 28, 36. Expectations further down that name 4 and 10 as
  // the first scores rest on it.
  EXPECT_EQ(LeaderboardsRanking::Increments(STARTING_RANK, MAX_SCORE), (std::vector<int32_t>{4, 6, 0, 2, 1, 5, 3, 7, 8}));
}

// Rank scores summed from the cycle, independently of the walk.
struct Reference {
  int64_t startingRank;
  std::vector<int32_t> steps;
  int64_t Score(int64_t rank) const {
    int64_t score = 0;
    // The bound is inclusive, so rank startingRank - 3 already has one step. With the default
    // cycle it scores 4 and the rank above it 4 + 6 = 10. For the three lowest ranks the loop
    // doesn't run and the score is 0.
    for (int64_t k = 0; k <= startingRank - 3 - rank; ++k) score += steps[static_cast<size_t>(k) % steps.size()];
    return score;
  }
  // The lowest rank (largest number) whose score reaches `total`; 0 when rank 1's does not.
  int64_t RankOf(int64_t total) const {
    int64_t score = 0;
    // Going up from the bottom makes equal scores resolve to the larger rank number. In the
    // default cycle the third step is 0, so startingRank - 4 and startingRank - 5 both score 10,
    // and a total of 10 returns startingRank - 4. A total of 0 or less returns startingRank at
    // once.
    for (int64_t r = startingRank; r >= 1; --r) {
      if (r <= startingRank - 3) score += steps[static_cast<size_t>(startingRank - 3 - r) % steps.size()];
      if (score >= total) return r;
    }
    return 0;
  }
};

// The pass taken literally, one rank a step from the bottom, however many steps it takes.
class LiteralPass {
 public:
  // Walks the board twice: once over all ranks to find both ranks, then again from the bottom to
  // where the previous total is reached, which is where Iterate takes over. A rank whose total no
  // score reaches stays 0.
  LiteralPass(int64_t startingRank, std::vector<int32_t> steps, int64_t previous, int64_t current)
      : startingRank_(startingRank), steps_(std::move(steps)) {
    bool previousFound = false, currentFound = false;
    // Step runs after the two checks, so score_ belongs to rank r while it is compared. The loop
    // doesn't stop at the first find, because the previous total may be above or below the current
    // one.
    for (int64_t r = startingRank_; r >= 1; --r, Step()) {
      if (!previousFound && score_ >= previous) {
        previousRank = r;
        previousFound = true;
      }
      if (!currentFound && score_ >= current) {
        currentRank = r;
        currentFound = true;
      }
    }
    // Keeps three ranks free below the player. A total of 0 is met at startingRank itself and is
    // pulled up to startingRank - 3, while a rank of 0 on a large board is already smaller and
    // stays.
    previousRank = std::min(previousRank, startingRank_ - 3);
    iterator_ = startingRank_;
    score_ = 0;
    index_ = 0;
    // Without points the pass begins at the bottom rank with nothing in behind_, so Iterate hands
    // out the lowest rows straight from the walk.
    if (previous <= 0) return;
    // Keeps the scores of the last three ranks passed before the total is reached. When it ends,
    // iterator_ is the first rank that reaches it, or 0 if none does; a total past rank 1
    // therefore leaves the scores of ranks 3, 2 and 1 in the queue.
    do {
      behind_.push_back(score_);
      if (behind_.size() > 3) behind_.pop_front();
      Step();
    } while (score_ < previous && iterator_ > 0);
  }
  RankedRival Iterate() {
    // The oldest entry is the lowest rival, n ranks under iterator_. Its shown rank is one more
    // than its walk rank, because the player takes the row directly above these rivals. With
    // iterator_ at 0 and three entries left, the first row has seed 3 and rank 4.
    if (!behind_.empty()) {
      auto n = static_cast<int64_t>(behind_.size());
      int64_t score = behind_.front();
      behind_.pop_front();
      return {iterator_ + n, iterator_ + n + 1, score};
    }
    RankedRival rival{iterator_, iterator_, score_};
    Step();
    // Rows with no score are shown one rank lower to leave room for the player at startingRank -
    // 2. The row at startingRank - 3 stands above the player and keeps its rank even when the
    // first step of the cycle is 0.
    if (rival.score == 0 && rival.rank + 3 != startingRank_) ++rival.rank;
    return rival;
  }

  int64_t previousRank = 0, currentRank = 0;

 private:
  void Step() {
    // Adds the step on leaving startingRank - 2 and each rank above it, so the three lowest ranks
    // score 0 and startingRank - 3 is the first to score, as in Reference::Score.
    if (iterator_ <= startingRank_ - 2) score_ += steps_[index_++ % steps_.size()];
    --iterator_;
  }
  int64_t startingRank_;
  std::vector<int32_t> steps_;
  int64_t iterator_ = startingRank_, score_ = 0;
  size_t index_ = 0;
  std::deque<int64_t> behind_;
};

struct Board {
  int32_t startingRank;
  int32_t maxScore;
};

// Small boards of every shape, the shipped one at the totals where cycles and rank 1 begin: both
// ranks and the first rivals of the pass equal the literal walk's.
TEST(RankingPass, EqualsTheLiteralWalkAtEveryTotal) {
  const Board small[] = {{-4, 10},  {-1, 0}, {0, 0},   {1, 5},    {2, 9},    {3, 1},  {4, 20}, {5, 20},
                         {6, 0},    {7, 40}, {9, 2},   {12, 45},  {13, 300}, {40, 12}, {50, 10}, {80, 100}};
  std::vector<std::pair<Board, std::vector<int32_t>>> cases;
  for (const Board& board : small) {
    LeaderboardsRanking probe;
    probe.ResetIteration(board.startingRank, board.maxScore, LARGEST, LARGEST);
    // Three points more than rank 1's score, so the totals run from below zero to past the top of
    // the board. On boards too small to have a scoring rank, Score(1) is 0 and the range is -2 to
    // 3.
    int64_t top = Reference{board.startingRank, probe.Steps()}.Score(1) + 3;
    std::vector<int32_t> totals;
    for (int32_t total = -2; total <= top; ++total) totals.push_back(total);
    totals.push_back(LARGEST);
    cases.emplace_back(board, totals);
  }
  // 36 is one full cycle, reached at startingRank - 11, and 37 needs the next one. 697356 is rank
  // 1's score and 697357 the first total beyond it.
  cases.push_back({{STARTING_RANK, MAX_SCORE}, {0, 1, 4, 10, 35, 36, 37, 697355, 697356, 697357, LARGEST}});

  LeaderboardsRanking ranking;  // one for all, as the manager keeps it across showings
  for (const auto& [board, totals] : cases) {
    std::vector<int32_t> steps = LeaderboardsRanking::Increments(board.startingRank, board.maxScore);
    for (int32_t previous : totals) {
      for (int32_t current : totals) {
        ranking.ResetIteration(board.startingRank, board.maxScore, previous, current);
        LiteralPass literal(board.startingRank, steps, previous, current);
        SCOPED_TRACE(testing::Message() << "board " << board.startingRank << "/" << board.maxScore << ", totals "
                                        << previous << " -> " << current);
        ASSERT_EQ(ranking.PreviousRank(), literal.previousRank);
        ASSERT_EQ(ranking.CurrentRank(), literal.currentRank);
        // Eight rows cover the three rivals below the player and several above. On the smallest
        // boards this runs past rank 1 into zero and negative ranks, where the two walks must
        // still agree.
        for (int row = 0; row < 8; ++row) ASSERT_EQ(ranking.Iterate(), literal.Iterate()) << "row " << row;
      }
    }
  }
}

struct PassCase {
  const char* label;
  int32_t startingRank;
  int32_t maxScore;
  int32_t previous;
  int32_t current;
};

class RankingPass : public testing::TestWithParam<PassCase> {};

// The player's row stands at previous rank + 1 with three rivals below, one rank apart each, and
// the rivals above continue upward from the rank just above the player.
TEST_P(RankingPass, PlacesThePlayerAndHandsOutTheRivalsAroundIt) {
  const PassCase& c = GetParam();
  LeaderboardsRanking ranking;
  ranking.ResetIteration(c.startingRank, c.maxScore, c.previous, c.current);
  Reference ref{c.startingRank, ranking.Steps()};
  int64_t previousRank = std::min<int64_t>(ref.RankOf(c.previous), c.startingRank - 3);
  EXPECT_EQ(ranking.PreviousRank(), previousRank);
  EXPECT_EQ(ranking.CurrentRank(), ref.RankOf(c.current));

  int64_t shownPlayer = previousRank + 1;
  for (int64_t below = 3; below >= 1; --below) {
    RankedRival rival = ranking.Iterate();
    int64_t walkRank = previousRank + below;
    EXPECT_EQ(rival.rank, shownPlayer + below) << "row " << below << " below the player";
    EXPECT_EQ(rival.score, c.previous > 0 ? ref.Score(walkRank) : 0);
    EXPECT_EQ(rival.seed, c.previous > 0 ? walkRank : rival.rank - 1);
  }
  for (int64_t above = 0; above < 4; ++above) {
    RankedRival rival = ranking.Iterate();
    int64_t walkRank = previousRank - above;
    EXPECT_EQ(rival.seed, walkRank);
    EXPECT_EQ(rival.score, ref.Score(walkRank));
    // Ranks under 1 and rows with score 0 may carry a shown rank that differs from the walk rank,
    // so just their seed and score are checked.
    if (walkRank >= 1 && rival.score > 0) {
      EXPECT_EQ(rival.rank, walkRank) << "row " << above << " above";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Totals, RankingPass,
    testing::Values(PassCase{"no_points", STARTING_RANK, MAX_SCORE, 0, 0},
                    PassCase{"one_point_first_step_1", 1000, 300, 1, 1},
                    PassCase{"exactly_rank_1", STARTING_RANK, MAX_SCORE, 0, 697356},
                    PassCase{"rank_1_to_above_it", STARTING_RANK, MAX_SCORE, 697356, 697357},
                    PassCase{"above_rank_1", STARTING_RANK, MAX_SCORE, 0, 900000},
                    PassCase{"largest_total", STARTING_RANK, MAX_SCORE, LARGEST, LARGEST},
                    PassCase{"previous_above_current", STARTING_RANK, MAX_SCORE, 5000, 40},
                    PassCase{"negative_totals", STARTING_RANK, MAX_SCORE, -20, -5},
                    PassCase{"tiny_board", 5, 20, 3, 9}),
    [](const testing::TestParamInfo<PassCase>& info) { return std::string(info.param.label); });

TEST(RankingPass, NoPointsShowTheBottomAsLaidOut) {
  LeaderboardsRanking ranking;
  ranking.ResetIteration(STARTING_RANK, MAX_SCORE, 0, 0);
  EXPECT_EQ(ranking.PreviousRank(), STARTING_RANK - 3);
  EXPECT_EQ(ranking.CurrentRank(), STARTING_RANK);
  std::vector<RankedRival> rows;
  for (int i = 0; i < 5; ++i) rows.push_back(ranking.Iterate());
  EXPECT_EQ(rows, (std::vector<RankedRival>{{STARTING_RANK, STARTING_RANK + 1, 0},
                                            {STARTING_RANK - 1, STARTING_RANK, 0},
                                            {STARTING_RANK - 2, STARTING_RANK - 1, 0},
                                            {STARTING_RANK - 3, STARTING_RANK - 3, 4},
                                            {STARTING_RANK - 4, STARTING_RANK - 4, 10}}));
}

TEST(RankingPass, ATotalPastRankOneStandsFirstWithRanksTwoToFourBelow) {
  for (int32_t total : {697357, 900000, LARGEST}) {
    LeaderboardsRanking ranking;
    ranking.ResetIteration(STARTING_RANK, MAX_SCORE, total, total);
    EXPECT_EQ(ranking.PreviousRank(), 0) << total;
    EXPECT_EQ(ranking.CurrentRank(), 0) << total;
    std::vector<int64_t> ranks;
    for (int i = 0; i < 4; ++i) ranks.push_back(ranking.Iterate().rank);
    EXPECT_EQ(ranks, (std::vector<int64_t>{4, 3, 2, 0})) << "the row above #1 is rank 0, never shown";
  }
}

TEST(RankingPass, ASecondPassAfterOutgrowingRankOneDoesNotKeepTheOldRank) {
  LeaderboardsRanking ranking;
  ranking.ResetIteration(STARTING_RANK, MAX_SCORE, 600000, 600000);
  ASSERT_GT(ranking.CurrentRank(), 1);
  // 800000 is above rank 1's 697356, so the search for the current rank finds nothing. The rank
  // found by the first pass must be cleared by the reset, or it would still be reported here.
  ranking.ResetIteration(STARTING_RANK, MAX_SCORE, 600000, 800000);
  EXPECT_EQ(ranking.CurrentRank(), 0);
  ranking.ResetIteration(STARTING_RANK, MAX_SCORE, 800000, 800000);
  EXPECT_EQ(ranking.PreviousRank(), 0);
  EXPECT_EQ(ranking.CurrentRank(), 0);
}

TEST(RankingPass, RankOneScoresTheWholeCyclesBelowIt) {
  // 174,339 steps up to rank 1: 19,371 whole cycles of 36.
  LeaderboardsRanking ranking;
  ranking.ResetIteration(STARTING_RANK, MAX_SCORE, LARGEST, LARGEST);
  // The rivals below come lowest first: ranks 3 and 2 are passed over so that the third row is
  // rank 1.
  for (int i = 0; i < 2; ++i) ranking.Iterate();
  EXPECT_EQ(ranking.Iterate().score, 36 * ((STARTING_RANK - 3) / 9)) << "rank 1's score, below the player at #1";
  EXPECT_EQ(36 * ((STARTING_RANK - 3) / 9), 697356);
}

TEST(RankingPass, ShownRanksAroundThePlayerAreConsecutiveForSmallTotals) {
  for (int32_t total = 1; total <= 100; ++total) {
    LeaderboardsRanking ranking;
    ranking.ResetIteration(STARTING_RANK, MAX_SCORE, total, total);
    // A total of 5 is first reached by startingRank - 4, whose score is 10. The rows then read
    // startingRank, startingRank - 1 and startingRank - 2, skip the player at startingRank - 3,
    // and go on from startingRank - 4.
    int64_t expected = ranking.PreviousRank() + 4;
    for (int row = 0; row < 7; ++row, --expected) {
      if (expected == ranking.PreviousRank() + 1) --expected;  // the player's own row
      EXPECT_EQ(ranking.Iterate().rank, expected) << "total " << total << ", row " << row;
    }
  }
}

}  // namespace
