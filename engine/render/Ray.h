#pragma once
// A half-line from an origin along a unit direction, as cameras cast through screen points.

#include <glm/glm.hpp>

namespace engine {

struct Ray {
  glm::vec3 origin{0};
  glm::vec3 direction{0, 0, 1};
  glm::vec3 PointAt(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
