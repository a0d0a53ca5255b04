/*
 * Designs the levels the generator lists, once per process, keeps the one with the most obstacles,
 * and hands out its packed bytes and obstacle count by reference to one shared copy.
 */
#pragma once
// The largest designed level, packed as the game's level file, for the level benchmarks.

#include <cstdint>
#include <string>
#include <vector>

#include "tools/levelgen/core/LevelDesigner.h"
#include "tools/levelgen/core/LevelFileWriter.h"

struct LargestLevel {
  std::vector<uint8_t> packed;
  size_t obstacles = 0;
};

inline const LargestLevel& Largest() {
  static const LargestLevel largest = [] {
    LargestLevel best;
    for (const levelgen::LevelId& id : levelgen::AllLevels()) {
      std::string error;
      auto layout = levelgen::DesignLevel(id, error);
      // A level that fails to design is skipped, and on a tie the earlier one stays.
      if (!layout || layout->ObstacleCount() <= best.obstacles) continue;
      best.obstacles = layout->ObstacleCount();
      best.packed = *levelgen::PackLevel(*layout, error);
    }
    return best;
  }();
  return largest;
}
