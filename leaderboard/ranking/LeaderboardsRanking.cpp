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

void LeaderboardsRanking::ResetWalk() {
  iterator_ = startingRank_;
  iterationScore_ = 0;
  incrementIndex_ = 0;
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
  startingRank_ = startingRank;
  increments_ = Increments(startingRank, maxScore);

  // Both totals are searched to the end, so neither keeps a rank of an earlier pass: a total that
  // no rank reaches stands at #1 (rank 0 here, shown one higher).
  ResetWalk();
  bool previousFound = false;
  bool currentFound = false;
  previousRank_ = 0;
  currentRank_ = 0;
  for (int64_t r = startingRank_; r >= 1 && !(previousFound && currentFound); --r) {
    if (!previousFound && iterationScore_ >= previousScore) {
      previousRank_ = r;
      previousFound = true;
    }
    if (!currentFound && iterationScore_ >= currentScore) {
      currentRank_ = r;
      currentFound = true;
    }
    AdvanceIteration();
  }

  // The three ranks below the previous total; the walk stops there, or after rank 1.
  ResetWalk();
  behindFirst_ = 0;
  behindCount_ = 0;
  if (previousScore > 0) {
    do {
      if (behindCount_ == behind_.size()) {
        behindFirst_ = (behindFirst_ + 1) % behind_.size();
        --behindCount_;
      }
      behind_[(behindFirst_ + behindCount_) % behind_.size()] = iterationScore_;
      ++behindCount_;
      AdvanceIteration();
    } while (iterationScore_ < previousScore && iterator_ > 0);
  }

  previousRank_ = std::min<int64_t>(previousRank_, startingRank_ - OPPONENTS_BELOW_PLAYER_COUNT);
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
