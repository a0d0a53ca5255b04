#pragma once
// The tool's own random source: SplitMix64, the same numbers on every platform and compiler,
// so the level files never change unless the designer does.

#include <cstdint>

namespace levelgen {

class Random {
 public:
  explicit Random(uint64_t seed) : state_(seed) {}

  uint64_t Next() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // [0, 1)
  float Unit() { return static_cast<float>(Next() >> 40) / static_cast<float>(1ull << 24); }
  // [min, max)
  float Range(float min, float max) { return min + (max - min) * Unit(); }
  // [min, max], both ends included
  int Int(int min, int max) { return min + static_cast<int>(Next() % static_cast<uint64_t>(max - min + 1)); }
  bool Chance(float probability) { return Unit() < probability; }

 private:
  uint64_t state_;
};

}  // namespace levelgen
