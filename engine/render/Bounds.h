#pragma once
// An axis-aligned box by centre and half-extents, as world bounds of renderers and for culling.

#include <glm/glm.hpp>
#include <span>

namespace engine {

struct Bounds {
  glm::vec3 center{0};
  glm::vec3 extents{0};

  glm::vec3 min() const { return center - extents; }
  glm::vec3 max() const { return center + extents; }
  glm::vec3 size() const { return extents * 2.0f; }
  bool Contains(const glm::vec3& point) const;
  void Encapsulate(const glm::vec3& point);
  void Encapsulate(const Bounds& other);
  // The box around this one after `matrix` (rotation, scale and translation).
  Bounds Transformed(const glm::mat4& matrix) const;

  static Bounds FromMinMax(const glm::vec3& min, const glm::vec3& max);
  static Bounds Around(std::span<const glm::vec3> points);
};

}  // namespace engine
