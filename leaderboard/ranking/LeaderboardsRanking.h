#pragma once
// The simulated population: every rank's score follows from the rank alone, summed from a
// shuffled cycle of steps that the configuration's starting rank and maximum score fix. A pass
// places the player among the ranks, then hands out rivals from three ranks below the player
// upward; below rank 1 the pass goes on into ranks 0 and less, which are never shown.
//
// A rank's score comes from whole cycles and the prefix sums of one, so placing the player costs
// the same at any rank; sums and walk positions are 64-bit, so any stored total, up to the
// largest int32, places the player at #1 at most.

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

struct RankedRival {
  int64_t seed = 0;  // the rival's walk rank: its name and flag follow from it
  int64_t rank = 0;  // the rank shown
  int64_t score = 0;
  bool operator==(const RankedRival&) const = default;
};

class LeaderboardsRanking {
 public:
  static constexpr int32_t OPPONENTS_BELOW_PLAYER_COUNT = 3;
  // Caps the cycle for configurations far outside the shipped ones (a ratio past 100,000 or under
  // 1/100,000), so a damaged setting cannot ask for billions of entries.
  static constexpr int32_t MAX_ROUNDED_RATIO = 100000;
  static constexpr uint32_t SHUFFLE_SEED = 1342;

  // The cycle of score steps before and after its fixed shuffle.
  static std::vector<int32_t> UnshuffledIncrements(int32_t startingRank, int32_t maxScore);
  static std::vector<int32_t> Increments(int32_t startingRank, int32_t maxScore);

  // Places the previous and current totals and readies the pass of rivals.
  void ResetIteration(int32_t startingRank, int32_t maxScore, int32_t previousScore, int32_t currentScore);
  // The next rival, lowest first.
  RankedRival Iterate();

  int64_t PreviousRank() const { return previousRank_; }
  int64_t CurrentRank() const { return currentRank_; }
  const std::vector<int32_t>& Steps() const { return increments_; }

 private:
  // Builds the cycle for a configuration other than the last one.
  void Configure(int32_t startingRank, int32_t maxScore);
  // Steps added to the walk by the time it stands at `rank`: none for the three lowest ranks.
  int64_t StepsTo(int64_t rank) const;
  // The walk score after `steps` steps: whole cycles, then the start of the next one.
  int64_t ScoreAfter(int64_t steps) const;
  // The lowest rank (largest number) whose score reaches `total`, below rank 1 if need be.
  int64_t RankReaching(int64_t total) const;
  // Puts the walk where one started at the bottom would stand at `rank`.
  void WalkTo(int64_t rank);
  void AdvanceIteration();

  int64_t startingRank_ = 0;
  int32_t maxScore_ = 0;
  std::vector<int32_t> increments_;
  std::vector<int64_t> cycleSums_;  // cycleSums_[k]: the first k steps; the last is a whole cycle
  int64_t iterator_ = 0;
  int64_t iterationScore_ = 0;
  size_t incrementIndex_ = 0;
  // Scores of the ranks just below the player, lowest first: a ring of fixed size, no allocation.
  std::array<int64_t, OPPONENTS_BELOW_PLAYER_COUNT> behind_{};
  size_t behindFirst_ = 0;
  size_t behindCount_ = 0;
  int64_t previousRank_ = 0;
  int64_t currentRank_ = 0;
};
