#pragma once
// A start value of a particle: a constant, or picked at random between two constants.

#include <random>
#include <string_view>

namespace engine {

class FieldReader;

struct ValueRange {
  float min = 0;
  float max = 0;

  ValueRange() = default;
  ValueRange(float value) : min(value), max(value) {}  // NOLINT: a constant reads as a range
  ValueRange(float low, float high) : min(low), max(high) {}

  float Sample(std::mt19937& random) const {
    if (min == max) return min;
    return std::uniform_real_distribution<float>(min, max)(random);
  }
  // Data: a number, or [min, max].
  static bool Read(const FieldReader& fields, std::string_view key, ValueRange& out);
};

}  // namespace engine
