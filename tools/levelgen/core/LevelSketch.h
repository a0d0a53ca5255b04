#pragma once
// A level being designed: obstacles are added in groups that share shape, colour, pose and weight,
// and keep their index in the obstacle list, so animations can name them as they are added.

#include <optional>
#include <vector>

#include "gameplay/level/LevelLayout.h"

namespace levelgen {

struct PieceStyle {
  gameplay::ObstacleType type = gameplay::ObstacleType::PRIMITIVE_CUBE;
  gameplay::ObstacleColor color = gameplay::ObstacleColor::FIRST;
  glm::vec3 rotation{0};
  glm::vec3 scale{1};
  uint8_t weight = 1;
};

class LevelSketch {
 public:
  // Stands on the track (the shape's resting height) unless `y` is given; returns the first index.
  uint16_t Add(const PieceStyle& style, std::vector<glm::vec2> positions, std::optional<float> y = std::nullopt);
  void AddGemRow(float y, std::vector<glm::vec2> positions);
  void AddRetainGroup(std::vector<uint16_t> members);

  // NO_TRIGGER stands for "no trigger" until the final obstacle count is known.
  static constexpr uint16_t NO_TRIGGER = 0xFFFF;
  void Move(uint16_t obstacle, uint16_t trigger, glm::vec3 movement, float duration, int8_t oscillation,
            float delay);
  void Rotate(uint16_t obstacle, uint16_t trigger, glm::vec3 rotationChange, float duration, uint8_t ease,
              int8_t loop);
  void Vanish(uint16_t obstacle, uint16_t trigger);

  size_t obstacleCount() const { return obstacleCount_; }
  gameplay::LevelLayout Finish() const;

 private:
  gameplay::LevelLayout layout_;
  size_t obstacleCount_ = 0;
};

}  // namespace levelgen
