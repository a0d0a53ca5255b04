/*
 * Collects groups, gem rows and animation records into a layout while handing out obstacle
 * indices. An index is an obstacle's place in the order of adding, so a piece must be added before
 * an animation can name it. Finish then settles the triggers that had to wait for the final count.
 */
#include "tools/levelgen/core/LevelSketch.h"

#include "tools/levelgen/core/ShapeCatalogue.h"

namespace levelgen {

uint16_t LevelSketch::Add(const PieceStyle& style, std::vector<glm::vec2> positions, std::optional<float> y) {
  gameplay::ObstacleGroupRecord group;
  group.rotation = style.rotation;
  group.scale = style.scale;
  // The top bit holds the colour and the lower seven the type.
  group.typeByte = static_cast<uint8_t>(static_cast<uint8_t>(style.type) |
                                        (style.color == gameplay::ObstacleColor::SECOND ? 0x80 : 0));
  group.weight = style.weight;
  group.y = y.value_or(RestingHeight(style.type, style.scale));
  // Taken before the count grows: ten cubes added after a single trigger volume get indices 1 to
  // 10, and 1 is returned.
  auto first = static_cast<uint16_t>(obstacleCount_);
  // Counted before the move below empties `positions`.
  obstacleCount_ += positions.size();
  group.positions = std::move(positions);
  layout_.groups.push_back(std::move(group));
  return first;
}

void LevelSketch::AddGemRow(float y, std::vector<glm::vec2> positions) {
  // Gem rows take no obstacle index, so adding one shifts nothing.
  layout_.gemRows.push_back({y, std::move(positions)});
}

void LevelSketch::AddRetainGroup(std::vector<uint16_t> members) { layout_.retainRotationGroups.push_back(std::move(members)); }

void LevelSketch::Move(uint16_t obstacle, uint16_t trigger, glm::vec3 movement, float duration, int8_t oscillation,
                       float delay) {
  layout_.moving.push_back({obstacle, trigger, movement, duration, oscillation, delay});
}

void LevelSketch::Rotate(uint16_t obstacle, uint16_t trigger, glm::vec3 rotationChange, float duration, uint8_t ease,
                         int8_t loop) {
  layout_.rotating.push_back({obstacle, trigger, rotationChange, duration, ease, loop});
}

void LevelSketch::Vanish(uint16_t obstacle, uint16_t trigger) { layout_.vanishing.push_back({obstacle, trigger}); }

gameplay::LevelLayout LevelSketch::Finish() const {
  // Works on a copy, so the sketch keeps its NO_TRIGGER marks and can still be added to.
  gameplay::LevelLayout layout = layout_;
  auto none = static_cast<uint16_t>(obstacleCount_);
  for (auto& r : layout.moving) r.trigger = r.trigger == NO_TRIGGER ? none : r.trigger;
  for (auto& r : layout.rotating) r.trigger = r.trigger == NO_TRIGGER ? none : r.trigger;
  for (auto& r : layout.vanishing) r.trigger = r.trigger == NO_TRIGGER ? none : r.trigger;
  return layout;
}

}  // namespace levelgen
