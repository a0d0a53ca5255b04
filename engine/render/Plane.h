#pragma once
// An infinite plane: the points p with dot(normal, p) + distance = 0. Frustum culling keeps six
// of them; picking casts rays onto one.

#include <optional>

#include <glm/glm.hpp>

#include "engine/render/Ray.h"

namespace engine {

struct Plane {
  glm::vec3 normal{0, 1, 0};
  float distance = 0;

  // The plane through `point` facing along `normal` (a unit vector).
  static Plane Through(const glm::vec3& normal, const glm::vec3& point) { return {normal, -glm::dot(normal, point)}; }

  float SignedDistance(const glm::vec3& point) const { return glm::dot(normal, point) + distance; }
  // How far along the ray it meets the plane; none when it runs parallel or the plane lies
  // behind its origin.
  std::optional<float> Raycast(const Ray& ray) const;
};

}  // namespace engine
