#pragma once
// A camera's view volume as six planes, and the box-against-volume test used for culling.

#include <array>
#include <glm/glm.hpp>

#include "engine/render/Bounds.h"

namespace engine {

// Points p with dot(normal, p) + distance >= 0 are on the inner side.
struct Plane {
  glm::vec3 normal{0, 1, 0};
  float distance = 0;
  float SignedDistance(const glm::vec3& point) const { return glm::dot(normal, point) + distance; }
};

// Left, right, bottom, top, near, far.
using FrustumPlanes = std::array<Plane, 6>;

namespace Frustum {
// The planes of the volume seen through `viewProjection` (projection * view).
FrustumPlanes FromMatrix(const glm::mat4& viewProjection);
void FromMatrix(const glm::mat4& viewProjection, FrustumPlanes& into);
// True when the box is inside or crosses the volume; conservative near the volume's edges.
bool TestBox(const FrustumPlanes& planes, const Bounds& bounds);
}  // namespace Frustum

}  // namespace engine
