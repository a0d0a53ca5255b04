#pragma once
// A decoded level stream as plain data, one record per entry of the file, in file order.
// Scaled values are already converted (units, degrees, seconds).

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "gameplay/level/ObstacleType.h"

namespace gameplay {

struct ObstacleGroupRecord {
  glm::vec3 rotation{0};  // local Euler angles, degrees
  glm::vec3 scale{1};
  uint8_t typeByte = 0;  // type in bits 0-6, colour in bit 7
  uint8_t weight = 0;    // body mass, used unchanged
  float y = 0;
  std::vector<glm::vec2> positions;  // (x, z) per obstacle
};

struct GemRowRecord {
  float y = 0;
  std::vector<glm::vec2> positions;  // (x, z) per gem
};

// A trigger index equal to the obstacle count means "no trigger".
struct MovingRecord {
  uint16_t obstacle = 0;
  uint16_t trigger = 0;
  glm::vec3 movement{0};
  float duration = 0;
  int8_t oscillation = 0;  // -2: once; other values: repeat count (-1 endless)
  float delay = 0;
};

struct RotatingRecord {
  uint16_t obstacle = 0;
  uint16_t trigger = 0;
  glm::vec3 rotationChange{0};  // degrees about the world axes
  float duration = 0;
  uint8_t ease = 0;
  int8_t loop = 0;  // -1: once; other values: loop type
};

struct VanishingRecord {
  uint16_t obstacle = 0;
  uint16_t trigger = 0;
};

struct LevelLayout {
  std::vector<ObstacleGroupRecord> groups;
  std::vector<GemRowRecord> gemRows;
  std::vector<std::vector<uint16_t>> retainRotationGroups;
  std::vector<MovingRecord> moving;
  std::vector<RotatingRecord> rotating;
  std::vector<VanishingRecord> vanishing;

  size_t ObstacleCount() const {
    size_t count = 0;
    for (const auto& group : groups) count += group.positions.size();
    return count;
  }
};

}  // namespace gameplay
