#pragma once
// The level-file reader: the conversions of the stream's scaled values and type byte.

#include <cstdint>

#include "gameplay/level/ObstacleType.h"

namespace gameplay {

class LevelUtils {
 public:
  using ObstacleType = gameplay::ObstacleType;

  static float ConvertShortToFloat2Dec(int16_t s) { return static_cast<float>(s) * 0.01f; }
  static float ConvertShortToFloat1Dec(int16_t s) { return static_cast<float>(s) * 0.1f; }
  static ObstacleType ConvertByteToType(uint8_t b) { return static_cast<ObstacleType>(b & 0x7F); }
  static ObstacleColor ConvertByteToColor(uint8_t b) {
    return (b & 0x80) ? ObstacleColor::SECOND : ObstacleColor::FIRST;
  }
  static bool ConvertSbyteToOscillate(int8_t s) { return s != -2; }
  static int ConvertSbyteToOscillateCount(int8_t s) { return s == -2 ? -1 : s; }
  static bool ConvertSbyteToDoLoop(int8_t s) { return s != -1; }
  static int ConvertSbyteToLoopType(int8_t s) { return s == -1 ? 1 : s; }

};

}  // namespace gameplay
