#pragma once
// One sector of the prize wheel as configured: what it pays, its weight in the draw while it is
// not yet won, and the gems it pays (a skin sector pays them when it has no skin to give).

#include <cstdint>

namespace engine {
class FieldReader;
}

enum class RoulettePrizeType : int32_t { GEM = 0, SKIN = 1 };

struct RoulettePrizeData {
  RoulettePrizeType type = RoulettePrizeType::GEM;
  int32_t chance = 0;
  int32_t count = 0;

  void ReadFields(const engine::FieldReader& fields);
};
