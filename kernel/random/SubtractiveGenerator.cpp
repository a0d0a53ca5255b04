/*
 * Fills a table of 55 numbers from the seed, then makes each draw by subtracting one entry from
 * another and storing the difference back. Fractions and ranges are scaled from NextRaw, so a draw
 * moves the sequence on by one step, while the early returns of Next leave it where it was.
 */
#include "kernel/random/SubtractiveGenerator.h"

#include <chrono>
#include <cstdlib>
#include <limits>

namespace Utils {

SubtractiveGenerator::SubtractiveGenerator(int32_t seed) {
  // The lowest int32 has no positive counterpart, so std::abs would overflow on it. A seed and its
  // negative give the same sequence.
  int32_t magnitude = seed == std::numeric_limits<int32_t>::min() ? MODULUS : std::abs(seed);
  int32_t mj = SEED_BASE - magnitude;
  if (mj < 0) mj += MODULUS;
  state_[55] = mj;
  int32_t mk = 1;
  // Spread the seed over the table in a scrambled order, then warm the table up.
  for (int i = 1; i < 55; ++i) {
    int ii = (21 * i) % 55;
    state_[ii] = mk;
    mk = mj - mk;
    if (mk < 0) mk += MODULUS;
    mj = state_[ii];
  }
  for (int round = 0; round < 4; ++round) {
    for (int i = 1; i < 56; ++i) {
      state_[i] -= state_[1 + (i + 30) % 55];
      if (state_[i] < 0) state_[i] += MODULUS;
    }
  }
}

SubtractiveGenerator SubtractiveGenerator::FromClock() {
  auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
  return SubtractiveGenerator(static_cast<int32_t>(ticks & 0x7fffffff));
}

int32_t SubtractiveGenerator::NextRaw() {
  if (++next_ >= 56) next_ = 1;
  if (++nextLagged_ >= 56) nextLagged_ = 1;
  int32_t value = state_[next_] - state_[nextLagged_];
  if (value < 0) value += MODULUS;
  // MODULUS itself would scale to 1, and Next(n) could then return n.
  if (value == MODULUS) value -= 1;
  state_[next_] = value;
  return value;
}

double SubtractiveGenerator::NextDouble() { return NextRaw() * (1.0 / MODULUS); }

int32_t SubtractiveGenerator::Next(int32_t n) { return n <= 0 ? 0 : static_cast<int32_t>(NextDouble() * n); }

int32_t SubtractiveGenerator::Next(int32_t min, int32_t max) {
  if (max <= min) return min;
  // Taken in 64 bits because max - min can pass the int32 range. From 5 to 8 with a fraction of
  // 0.5, the offset 1.5 is cut to 1 and gives 6.
  int64_t range = static_cast<int64_t>(max) - min;
  return static_cast<int32_t>(min + static_cast<int64_t>(NextDouble() * static_cast<double>(range)));
}

}  // namespace Utils
