#include "progression/levels/LevelNumberMapping.h"

#include <algorithm>

#include "kernel/random/QRandom.h"

namespace LevelNumberMapping {

std::vector<int32_t> BuildEndlessOrder(int32_t commonLevelCount, std::span<const int32_t> uniqueLevels) {
  std::vector<int32_t> order;
  for (int32_t number = 1; number <= commonLevelCount; ++number)
    if (std::find(uniqueLevels.begin(), uniqueLevels.end(), number) == uniqueLevels.end()) order.push_back(number);
  int32_t seed = ENDLESS_ORDER_SEED;
  Utils::QRandom::Shuffle(order, seed);
  // With a single repeatable level no shuffle can move the last level away from the front.
  while (order.size() >= 2 && order.front() == commonLevelCount && commonLevelCount > 2) {
    seed -= 1;
    Utils::QRandom::Shuffle(order, seed);
  }
  return order;
}

int32_t MapCommonLevel(int32_t number, int32_t commonLevelCount, std::span<const int32_t> endlessOrder) {
  if (number <= commonLevelCount) return number;
  if (endlessOrder.empty()) return commonLevelCount;
  // The same entry as subtracting the order's length until the number fits, in one step.
  auto length = static_cast<int64_t>(endlessOrder.size());
  int64_t index = ((static_cast<int64_t>(number) - 1) % length + length) % length;
  return endlessOrder[static_cast<size_t>(index)];
}

int32_t MapBonusLevel(int32_t number, int32_t bonusLevelCount) {
  if (bonusLevelCount <= 0 || number <= bonusLevelCount) return number;
  return (number - 1) % bonusLevelCount + 1;
}

int32_t PlaythroughIndex(int32_t number, int32_t commonLevelCount, size_t endlessOrderLength) {
  if (number <= commonLevelCount) return 0;
  if (endlessOrderLength == 0) return 1;
  int64_t beyond = static_cast<int64_t>(number) - commonLevelCount - 1;
  return static_cast<int32_t>(1 + beyond / static_cast<int64_t>(endlessOrderLength));
}

}  // namespace LevelNumberMapping
