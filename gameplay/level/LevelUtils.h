#pragma once
// The level-file reader: the conversions of the stream's scaled values and type byte, and the
// building of a level from a decoded stream (in builder/, library gameplay_level_builder).

#include <cstdint>
#include <span>
#include <string_view>

#include "gameplay/level/ObstacleType.h"

namespace engine {
class GameObject;
}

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

  // Builds the level of a decoded stream from the level pool: a new inactive root "Level" at the
  // origin, not parented. A damaged stream, or a level pool that cannot make a piece, logs an error
  // naming `source` and builds nothing (null).
  static engine::GameObject* Deserialize(std::span<const uint8_t> serializedLevel,
                                         std::string_view source = "level stream");
};

}  // namespace gameplay
