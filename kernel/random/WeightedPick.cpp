#include "kernel/random/WeightedPick.h"

namespace Utils {

int32_t PickWeighted(std::span<const float> weights, std::vector<bool>* chosen, float fraction) {
  const size_t n = weights.size();
  if (n == 0 || (chosen && chosen->size() != n)) return -1;
  auto open = [&](size_t i) { return !chosen || !(*chosen)[i]; };
  auto take = [&](size_t i) {
    if (chosen) (*chosen)[i] = true;
    return static_cast<int32_t>(i);
  };
  float sum = 0;
  for (size_t i = 0; i < n; ++i)
    if (open(i)) sum += weights[i];
  if (sum <= 0) return -1;
  float target = sum * fraction;
  float total = 0;
  for (size_t i = 0; i < n; ++i) {
    if (!open(i)) continue;
    total += weights[i];
    if (target < total) return take(i);
  }
  // A fraction that rounded up to 1 leaves the walk without a hit: settle on the last entry that
  // could have been hit, never on one already chosen or of zero weight.
  for (size_t i = n; i-- > 0;)
    if (open(i) && weights[i] > 0) return take(i);
  return -1;
}

}  // namespace Utils
