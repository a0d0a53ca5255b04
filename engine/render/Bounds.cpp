/*
 * Box arithmetic on centre and half-extents: growing goes through the corners and back by
 * FromMinMax, while Transformed works on the half-extents directly.
 */
#include "engine/render/Bounds.h"

namespace engine {

bool Bounds::Contains(const glm::vec3& point) const {
  glm::vec3 d = glm::abs(point - center);
  return d.x <= extents.x && d.y <= extents.y && d.z <= extents.z;
}

// A default box counts as the point at the origin, so growing one keeps the origin inside.
void Bounds::Encapsulate(const glm::vec3& point) { *this = FromMinMax(glm::min(min(), point), glm::max(max(), point)); }

void Bounds::Encapsulate(const Bounds& other) {
  *this = FromMinMax(glm::min(min(), other.min()), glm::max(max(), other.max()));
}

Bounds Bounds::Transformed(const glm::mat4& matrix) const {
  // The absolute linear part maps half-extents exactly onto the new axis-aligned half-extents.
  glm::mat3 linear(matrix);
  // Without the absolute values, a 90° turn about z would map extents (2, 1, 1) to (-1, 2, 1)
  // instead of (1, 2, 1).
  glm::mat3 absolute(glm::abs(linear[0]), glm::abs(linear[1]), glm::abs(linear[2]));
  return {glm::vec3(matrix * glm::vec4(center, 1)), absolute * extents};
}

Bounds Bounds::FromMinMax(const glm::vec3& min, const glm::vec3& max) { return {(min + max) * 0.5f, (max - min) * 0.5f}; }

Bounds Bounds::Around(std::span<const glm::vec3> points) {
  if (points.empty()) return {};
  glm::vec3 low = points[0], high = points[0];
  for (const auto& p : points) {
    low = glm::min(low, p);
    high = glm::max(high, p);
  }
  return FromMinMax(low, high);
}

}  // namespace engine
