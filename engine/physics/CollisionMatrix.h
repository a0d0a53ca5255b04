#pragma once
// Which of the 32 layers collide with which. Symmetric; every pair collides unless switched off.

#include <array>
#include <cstdint>

#include "engine/scene/Layers.h"

namespace engine {

class CollisionMatrix {
 public:
  CollisionMatrix() { rows_.fill(ALL_LAYERS); }

  static constexpr uint32_t ALL_LAYERS = 0xFFFFFFFFu;

  bool Collides(int a, int b) const { return Valid(a) && Valid(b) && (rows_[a] >> b & 1u) != 0; }
  // The layers that `layer` collides with, as a mask.
  uint32_t Row(int layer) const { return Valid(layer) ? rows_[layer] : 0; }
  void Set(int a, int b, bool collide) {
    if (!Valid(a) || !Valid(b)) return;
    SetBit(rows_[a], b, collide);
    SetBit(rows_[b], a, collide);
  }

 private:
  static bool Valid(int layer) { return layer >= 0 && layer < Layers::COUNT; }
  static void SetBit(uint32_t& row, int bit, bool on) { row = on ? row | (1u << bit) : row & ~(1u << bit); }

  std::array<uint32_t, Layers::COUNT> rows_{};
};

}  // namespace engine
