/*
 * Tells whether the ball can get from before the first obstacle to past the last, and measures a
 * level's depth along z. CheckCorridor lays a grid over the track, blocks the cells that obstacles
 * cover and searches it from the first row to the last. Obstacles are grown by the ball's radius
 * and a margin, so the ball can be treated as a point. WorldBoxOf supplies the bounds for both the
 * search and the depth; a position's x and y are the world's x and z.
 */
#include "tools/levelgen/core/CorridorCheck.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/scene/Transform.h"
#include "gameplay/level/LevelUtils.h"
#include "tools/levelgen/core/ShapeCatalogue.h"

namespace levelgen {
namespace {

using gameplay::LevelUtils;
using gameplay::ObstacleType;

// The side of a grid cell in track units. Halving it gives about four times as many cells to
// search.
constexpr float CELL = 0.1f;
constexpr float BALL_TOP = 2 * BALL_RADIUS;

// The faded cube is tested before the colour, so it blocks whatever its colour; the remaining
// types block only in the SECOND colour.
bool Blocks(const gameplay::ObstacleGroupRecord& group) {
  ObstacleType type = LevelUtils::ConvertByteToType(group.typeByte);
  if (type == ObstacleType::TRIGGER) return false;
  if (type == ObstacleType::PRIMITIVE_CUBE_FADED) return true;  // kinematic: nothing knocks it aside
  return LevelUtils::ConvertByteToColor(group.typeByte) == gameplay::ObstacleColor::SECOND;
}

// Free cells of the ball centre's plane: x across the track, z from before the start to after the finish.
class FreeSpace {
 public:
  // The extra one counts the cells at both ends. A stretch of 10.05 units gives ceil(100.5) + 1 =
  // 102 rows, so the last row lies at or past zMax. The members are initialised in declaration
  // order, and blocked_ needs both counts first.
  FreeSpace(float zMin, float zMax)
      : zMin_(zMin),
        columns_(static_cast<int>(std::floor(2 * BALL_X_LIMIT / CELL)) + 1),
        rows_(static_cast<int>(std::ceil((zMax - zMin) / CELL)) + 1),
        blocked_(static_cast<size_t>(columns_) * rows_, 0) {}

  void Block(const ObstacleBox& box) {
    float grow = BALL_RADIUS + CORRIDOR_MARGIN;
    // Rounding down and clamping can bring in cells outside the grown box, and a box wholly off
    // the grid still yields an edge cell. The Inside test is what keeps those free.
    for (int row = RowOf(box.min.z - grow); row <= RowOf(box.max.z + grow); ++row)
      for (int column = ColumnOf(box.min.x - grow); column <= ColumnOf(box.max.x + grow); ++column)
        if (Inside(box, grow, column, row)) blocked_[Index(column, row)] = 1;
  }

  // Breadth-first from every free cell of the first row to any free cell of the last.
  bool Connected(int& furthestRow) const {
    std::vector<uint8_t> seen(blocked_.size(), 0);
    std::vector<int> queue;
    queue.reserve(blocked_.size());
    for (int column = 0; column < columns_; ++column)
      if (!blocked_[Index(column, 0)]) {
        // Cells are marked when queued, not when visited, so each enters the queue at most once
        // and the reserved space is enough.
        seen[Index(column, 0)] = 1;
        queue.push_back(Index(column, 0));
      }
    furthestRow = 0;
    for (size_t next = 0; next < queue.size(); ++next) {
      int cell = queue[next];
      int column = cell % columns_, row = cell / columns_;
      // Kept for the failure message; it stays 0 when the whole first row is blocked.
      furthestRow = std::max(furthestRow, row);
      if (row == rows_ - 1) return true;
      // Sideways, forward and back, but not diagonally, so a path cannot slip between two blocked
      // cells that touch at a corner.
      const int steps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
      for (const auto& step : steps) {
        int c = column + step[0], r = row + step[1];
        if (c < 0 || c >= columns_ || r < 0 || r >= rows_) continue;
        int neighbour = Index(c, r);
        if (blocked_[neighbour] || seen[neighbour]) continue;
        seen[neighbour] = 1;
        queue.push_back(neighbour);
      }
    }
    return false;
  }
  float ZOfRow(int row) const { return zMin_ + row * CELL; }

 private:
  float XOf(int column) const { return -BALL_X_LIMIT + column * CELL; }
  int ColumnOf(float x) const { return std::clamp(static_cast<int>(std::floor((x + BALL_X_LIMIT) / CELL)), 0, columns_ - 1); }
  int RowOf(float z) const { return std::clamp(static_cast<int>(std::floor((z - zMin_) / CELL)), 0, rows_ - 1); }
  int Index(int column, int row) const { return row * columns_ + column; }
  bool Inside(const ObstacleBox& box, float grow, int column, int row) const {
    float x = XOf(column), z = ZOfRow(row);
    // The comparisons are strict: a cell exactly on the grown box's edge stays free.
    return x > box.min.x - grow && x < box.max.x + grow && z > box.min.z - grow && z < box.max.z + grow;
  }

  float zMin_;
  int columns_;
  int rows_;
  std::vector<uint8_t> blocked_;  // not vector<bool>: this is the tool's inner loop
};

}  // namespace

// Scales, rotates and then moves all eight corners, since after a rotation any of them may be the
// outermost. The result is axis-aligned, so for a turned shape it can be larger than the shape
// itself.
ObstacleBox WorldBoxOf(const gameplay::ObstacleGroupRecord& group, glm::vec2 position) {
  const ShapeExtent& extent = ExtentOf(LevelUtils::ConvertByteToType(group.typeByte));
  glm::quat rotation = engine::Transform::EulerToQuat(group.rotation);
  glm::vec3 origin(position.x, group.y, position.y);
  ObstacleBox box{glm::vec3(1e9f), glm::vec3(-1e9f)};
  for (int corner = 0; corner < 8; ++corner) {
    // Each bit of the index picks a side on one axis: corner 5, binary 101, gives (1, -1, 1).
    glm::vec3 sign((corner & 1) ? 1 : -1, (corner & 2) ? 1 : -1, (corner & 4) ? 1 : -1);
    glm::vec3 local = (extent.center + sign * extent.halfExtents) * group.scale;
    glm::vec3 world = origin + rotation * local;
    box.min = glm::min(box.min, world);
    box.max = glm::max(box.max, world);
  }
  return box;
}

// Spans every group, blocking or not, and the gems. The `any` flag lets the first item set both
// ends: without it, a level from z 20 to 80 would measure 80 instead of 60. An empty layout gives
// 0.
float LevelDepth(const gameplay::LevelLayout& layout) {
  float zMin = 0, zMax = 0;
  bool any = false;
  auto extend = [&](float from, float to) {
    zMin = any ? std::min(zMin, from) : from;
    zMax = any ? std::max(zMax, to) : to;
    any = true;
  };
  for (const auto& group : layout.groups)
    for (glm::vec2 position : group.positions) {
      ObstacleBox box = WorldBoxOf(group, position);
      extend(box.min.z, box.max.z);
    }
  for (const auto& row : layout.gemRows)
    for (glm::vec2 position : row.positions) extend(position.y - GEM_RADIUS, position.y + GEM_RADIUS);
  return zMax - zMin;
}

float TrackLengthOf(const gameplay::LevelLayout& layout) {
  return gameplay::TrackExtent::START_OFFSET_Z + LevelDepth(layout) + gameplay::TrackExtent::END_OFFSET_Z;
}

CorridorResult CheckCorridor(const gameplay::LevelLayout& layout) {
  // Starting from 0 gives even an empty layout a grid, made of the free track before and after.
  float zMax = 0;
  for (const auto& group : layout.groups)
    for (glm::vec2 position : group.positions) zMax = std::max(zMax, WorldBoxOf(group, position).max.z);
  FreeSpace space(-FREE_TRACK_BEFORE_AND_AFTER, zMax + FREE_TRACK_BEFORE_AND_AFTER);
  for (const auto& group : layout.groups) {
    if (!Blocks(group)) continue;
    for (glm::vec2 position : group.positions) {
      ObstacleBox box = WorldBoxOf(group, position);
      // The ball fills the heights from 0 to BALL_TOP, so a box wholly above or below that range,
      // or just touching it, blocks nothing.
      if (box.min.y < BALL_TOP && box.max.y > 0) space.Block(box);
    }
  }
  int furthestRow = 0;
  if (space.Connected(furthestRow)) return {true, {}};
  // Names the furthest row the search reached, which is where the way closes.
  return {false, "no corridor for the ball past z = " + std::to_string(space.ZOfRow(furthestRow))};
}

}  // namespace levelgen
