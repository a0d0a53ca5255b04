/*
 * Adds in 64 bits and compares the sum with the int32 ends: 2147483640 plus 10 makes 2147483650,
 * so 2147483647 is returned.
 */
#include "kernel/save/CounterLimit.h"

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"

int32_t CounterLimit::Add(int32_t value, int64_t added, std::string_view context) {
  constexpr int64_t LOWEST = std::numeric_limits<int32_t>::min();
  constexpr int64_t HIGHEST = std::numeric_limits<int32_t>::max();
  // Both int32 ranges fit an int64 several times over, so this sum cannot overflow.
  int64_t sum = static_cast<int64_t>(value) + std::clamp(added, 2 * LOWEST, 2 * HIGHEST);
  if (sum >= LOWEST && sum <= HIGHEST) return static_cast<int32_t>(sum);
  // One flag serves both ends and every context, so a counter that stays at its limit logs once
  // per object; later sums are held there silently.
  if (!reported_) {
    reported_ = true;
    engine::Log::Error("The " + counterName_ + " is held at " + std::to_string(sum < LOWEST ? LOWEST : HIGHEST) +
                           ": adding " + std::to_string(added) + " to " + std::to_string(value) +
                           " passes what the save holds",
                       context);
  }
  return static_cast<int32_t>(sum < LOWEST ? LOWEST : HIGHEST);
}
