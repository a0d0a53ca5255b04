#pragma once
// The score multiplier grows with the common level number in steps that come further apart:
// every level to 10, every second to 30, third to 60, fourth to 100, fifth to 200, then every tenth.

#include <cstdint>

namespace ScoreMultiplier {

// The number of steps earned by levels 1 to levelNumber; 0 for level numbers of 0 and below.
int32_t Calculate(int32_t levelNumber);
// 0 when levelNumber < rangeStart; else how many n from rangeStart to min(rangeEnd, levelNumber)
// are multiples of interval. An interval of -1 counts every n; other intervals below 1 count none.
int32_t AddedForRange(int32_t levelNumber, int32_t rangeStart, int32_t rangeEnd, int32_t interval);

}  // namespace ScoreMultiplier
