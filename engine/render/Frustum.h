#pragma once
// A camera's view volume as six planes, and the box-against-volume test used for culling.

#include <array>
#include <glm/glm.hpp>

#include "engine/render/Bounds.h"
#include "engine/render/Plane.h"

namespace engine {

// Left, right, bottom, top, near, far; points p with SignedDistance(p) >= 0 are on the inner side.
using FrustumPlanes = std::array<Plane, 6>;

namespace Frustum {
// The planes of the volume seen through `viewProjection` (projection * view).
FrustumPlanes FromMatrix(const glm::mat4& viewProjection);
void FromMatrix(const glm::mat4& viewProjection, FrustumPlanes& into);
// True when the box is inside or crosses the volume; conservative near the volume's edges.
bool TestBox(const FrustumPlanes& planes, const Bounds& bounds);
}  // namespace Frustum

}  // namespace engine
