#include "leaderboard/ranking/LeaderboardsRanking.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "kernel/random/QRandom.h"

namespace {

// Halves to the even neighbour; infinity, NaN and values past int32 give int32's minimum, as the
// platform's conversion does.
int64_t Rounded(float value) {
  float rounded = std::nearbyint(value);
  if (!std::isfinite(rounded) || rounded >= 2147483648.0f || rounded < -2147483648.0f)
    return std::numeric_limits<int32_t>::min();
  return static_cast<int64_t>(rounded);
}

int64_t Capped(int64_t value) {
  if (value <= LeaderboardsRanking::MAX_ROUNDED_RATIO) return value;
  engine::Log::Error("Leaderboards: the ratio of maximum score to starting rank is out of range; steps use " +
                     std::to_string(LeaderboardsRanking::MAX_ROUNDED_RATIO));
  return LeaderboardsRanking::MAX_ROUNDED_RATIO;
}

}  // namespace

std::vector<int32_t> LeaderboardsRanking::UnshuffledIncrements(int32_t startingRank, int32_t maxScore) {
  float ratio = static_cast<float>(maxScore) / static_cast<float>(startingRank);
  int64_t c = Rounded(ratio);
  std::vector<int32_t> steps;
  if (c >= 1) {
    c = Capped(c);
    for (int32_t i = 0; i <= 2 * c; ++i) steps.push_back(i);
    return steps;
  }
  int64_t f = Capped(std::max<int64_t>(Rounded(1.0f / ratio), 2));
  steps.assign(static_cast<size_t>(10 * f), 0);
  std::fill_n(steps.begin(), 10, 1);
  return steps;
}

std::vector<int32_t> LeaderboardsRanking::Increments(int32_t startingRank, int32_t maxScore) {
  std::vector<int32_t> steps = UnshuffledIncrements(startingRank, maxScore);
  Utils::QRandom::Shuffle(steps, static_cast<int32_t>(SHUFFLE_SEED));
  return steps;
}

void LeaderboardsRanking::Configure(int32_t startingRank, int32_t maxScore) {
  if (!increments_.empty() && startingRank == startingRank_ && maxScore == maxScore_) return;
  startingRank_ = startingRank;
  maxScore_ = maxScore;
  increments_ = Increments(startingRank, maxScore);
  cycleSums_.assign(1, 0);
  for (int32_t step : increments_) cycleSums_.push_back(cycleSums_.back() + step);
}

int64_t LeaderboardsRanking::StepsTo(int64_t rank) const { return std::max<int64_t>(0, startingRank_ - 2 - rank); }

int64_t LeaderboardsRanking::ScoreAfter(int64_t steps) const {
  auto length = static_cast<int64_t>(increments_.size());
  return steps / length * cycleSums_.back() + cycleSums_[static_cast<size_t>(steps % length)];
}

int64_t LeaderboardsRanking::RankReaching(int64_t total) const {
  if (total <= 0) return startingRank_;
  // Every cycle holds a step above 0, so whole cycles get within one cycle of any total.
  int64_t cycle = cycleSums_.back();
  int64_t wholeCycles = (total - 1) / cycle;
  int64_t rest = total - wholeCycles * cycle;
  auto within = std::lower_bound(cycleSums_.begin(), cycleSums_.end(), rest) - cycleSums_.begin();
  return startingRank_ - 2 - (wholeCycles * static_cast<int64_t>(increments_.size()) + within);
}

void LeaderboardsRanking::WalkTo(int64_t rank) {
  int64_t steps = StepsTo(rank);
  iterator_ = rank;
  iterationScore_ = ScoreAfter(steps);
  incrementIndex_ = static_cast<size_t>(steps % static_cast<int64_t>(increments_.size()));
}

void LeaderboardsRanking::AdvanceIteration() {
  if (iterator_ <= startingRank_ - 2) {
    iterationScore_ += increments_[incrementIndex_];
    if (++incrementIndex_ == increments_.size()) incrementIndex_ = 0;
  }
  --iterator_;
}

void LeaderboardsRanking::ResetIteration(int32_t startingRank, int32_t maxScore, int32_t previousScore,
                                         int32_t currentScore) {
  Configure(startingRank, maxScore);

  // Both totals are placed afresh, so neither keeps a rank of an earlier pass: a total that no
  // rank reaches stands at #1 (rank 0 here, shown one higher).
  auto placed = [this](int32_t total) {
    int64_t rank = RankReaching(total);
    return rank >= 1 ? rank : 0;
  };
  previousRank_ = std::min<int64_t>(placed(previousScore), startingRank_ - OPPONENTS_BELOW_PLAYER_COUNT);
  currentRank_ = placed(currentScore);

  // The pass starts at the rank reaching the previous total, or after rank 1 (walk rank 0), with
  // the ranks just below it waiting in `behind_`; without points it starts at the bottom.
  behindFirst_ = 0;
  behindCount_ = 0;
  if (previousScore <= 0) {
    WalkTo(startingRank_);
    return;
  }
  int64_t start = std::max(RankReaching(previousScore), std::min<int64_t>(0, startingRank_ - 1));
  behindCount_ = static_cast<size_t>(std::min<int64_t>(OPPONENTS_BELOW_PLAYER_COUNT, startingRank_ - start));
  for (size_t i = 0; i < behindCount_; ++i)
    behind_[i] = ScoreAfter(StepsTo(start + static_cast<int64_t>(behindCount_ - i)));
  WalkTo(start);
}

RankedRival LeaderboardsRanking::Iterate() {
  if (behindCount_ > 0) {
    int64_t score = behind_[behindFirst_];
    int64_t n = static_cast<int64_t>(behindCount_);
    behindFirst_ = (behindFirst_ + 1) % behind_.size();
    --behindCount_;
    // Already one rank lower for the player's row above them.
    return {iterator_ + n, iterator_ + n + 1, score};
  }
  RankedRival rival{iterator_, iterator_, iterationScore_};
  AdvanceIteration();
  // Rivals of no points share the rank below; the one just under the bottom three keeps its own.
  if (rival.score == 0 && rival.rank + OPPONENTS_BELOW_PLAYER_COUNT != startingRank_) rival.rank += 1;
  return rival;
}
