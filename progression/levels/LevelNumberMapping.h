#pragma once
// From the numbers the player sees to the authored level files. Common levels past the last
// authored one follow the endless order, a fixed shuffle of the repeatable levels that depends
// only on the configuration; bonus levels cycle through their files.

#include <cstdint>
#include <span>
#include <vector>

namespace LevelNumberMapping {

constexpr int32_t ENDLESS_ORDER_SEED = 1997;

// The 1-based numbers of the common levels not in `uniqueLevels`, shuffled from the seed; while
// the last level would come first it is shuffled again with the next lower seed, as long as two
// or more levels can repeat.
std::vector<int32_t> BuildEndlessOrder(int32_t commonLevelCount, std::span<const int32_t> uniqueLevels);

// Numbers up to the count are themselves; a larger n is entry (n - 1) mod L of the order. An empty
// order (no repeatable level) gives the last authored level.
int32_t MapCommonLevel(int32_t number, int32_t commonLevelCount, std::span<const int32_t> endlessOrder);
// 1 to the count, cycling; numbers up to the count (and any number without bonus levels) are themselves.
int32_t MapBonusLevel(int32_t number, int32_t bonusLevelCount);
// 0 within the authored levels, then 1, 2, ... per pass through the endless order.
int32_t PlaythroughIndex(int32_t number, int32_t commonLevelCount, size_t endlessOrderLength);

}  // namespace LevelNumberMapping
