#pragma once
// An axis-aligned rectangle by its lower-left corner and size, in interface units (y up).

#include <algorithm>
#include <glm/glm.hpp>

namespace engine {

struct UiRect {
  float x = 0, y = 0, width = 0, height = 0;

  static UiRect FromMinMax(glm::vec2 min, glm::vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
  glm::vec2 min() const { return {x, y}; }
  glm::vec2 max() const { return {x + width, y + height}; }
  glm::vec2 size() const { return {width, height}; }
  glm::vec2 center() const { return {x + width / 2, y + height / 2}; }
  bool Contains(glm::vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
  // The point at normalised coordinates (0,0 lower left, 1,1 upper right).
  glm::vec2 PointAt(glm::vec2 normalized) const { return min() + size() * normalized; }
  UiRect Intersect(const UiRect& other) const {
    glm::vec2 lo = glm::max(min(), other.min());
    glm::vec2 hi = glm::max(lo, glm::min(max(), other.max()));
    return FromMinMax(lo, hi);
  }
  bool operator==(const UiRect&) const = default;
};

}  // namespace engine
