#include "progression/score/ScoreMultiplier.h"

#include <algorithm>
#include <array>
#include <limits>

namespace ScoreMultiplier {

namespace {

struct StepRange {
  int32_t start;
  int32_t end;
  int32_t interval;
};

constexpr std::array<StepRange, 6> STEP_RANGES{{
    {1, 10, -1},
    {11, 30, 2},
    {31, 60, 3},
    {61, 100, 4},
    {101, 200, 5},
    {201, std::numeric_limits<int32_t>::max(), 10},
}};

// Multiples of k in [1, n] for n >= 0, or minus those in [n + 1, 0] below: floor(n / k).
int64_t FloorDivide(int64_t n, int64_t k) { return n >= 0 ? n / k : -((-n + k - 1) / k); }

}  // namespace

int32_t AddedForRange(int32_t levelNumber, int32_t rangeStart, int32_t rangeEnd, int32_t interval) {
  if (levelNumber < rangeStart) return 0;
  int64_t last = std::min(rangeEnd, levelNumber);
  if (last < rangeStart) return 0;
  if (interval == -1) return static_cast<int32_t>(last - rangeStart + 1);
  if (interval < 1) return 0;
  // Counted, not walked: a level number from a damaged file may be in the billions.
  return static_cast<int32_t>(FloorDivide(last, interval) - FloorDivide(static_cast<int64_t>(rangeStart) - 1, interval));
}

int32_t Calculate(int32_t levelNumber) {
  if (levelNumber <= 0) return 0;
  int32_t steps = 0;
  for (const StepRange& range : STEP_RANGES) steps += AddedForRange(levelNumber, range.start, range.end, range.interval);
  return steps;
}

}  // namespace ScoreMultiplier
