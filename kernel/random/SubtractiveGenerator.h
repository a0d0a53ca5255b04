#pragma once
// The game's random generator: Knuth's subtractive (lagged-Fibonacci) method on 55 integers.
// It uses only 32-bit integer arithmetic, so a seed gives the same sequence on every machine.

#include <array>
#include <cstdint>

namespace Utils {

class SubtractiveGenerator {
 public:
  explicit SubtractiveGenerator(int32_t seed);
  // Seeded from the clock: another sequence at every start.
  static SubtractiveGenerator FromClock();

  // A fraction in [0, 1).
  double NextDouble();
  // Uniform in 0 to n - 1; n of 0 gives 0.
  int32_t Next(int32_t n);
  // Uniform in min to max - 1; min equal to max gives min.
  int32_t Next(int32_t min, int32_t max);

 private:
  static constexpr int32_t MODULUS = 2147483647;
  static constexpr int32_t SEED_BASE = 161803398;

  int32_t NextRaw();

  std::array<int32_t, 56> state_{};  // index 0 unused, as in the method's description
  int next_ = 0;
  int nextLagged_ = 31;
};

}  // namespace Utils
