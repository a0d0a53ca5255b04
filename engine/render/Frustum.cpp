/*
 * Extracts six planes from a view-projection matrix and rejects a box when it lies wholly behind
 * one of them.
 */
#include "engine/render/Frustum.h"

namespace engine::Frustum {

FrustumPlanes FromMatrix(const glm::mat4& viewProjection) {
  FrustumPlanes planes;
  FromMatrix(viewProjection, planes);
  return planes;
}

void FromMatrix(const glm::mat4& m, FrustumPlanes& into) {
  // Rows of the matrix combine into the clip-space inequalities -w <= x,y,z <= w.
  glm::vec4 row[4];
  // glm indexes by column first, so a row has to be gathered across the four columns.
  for (int r = 0; r < 4; ++r) row[r] = glm::vec4(m[0][r], m[1][r], m[2][r], m[3][r]);
  const glm::vec4 equations[6] = {row[3] + row[0], row[3] - row[0], row[3] + row[1],
                                  row[3] - row[1], row[3] + row[2], row[3] - row[2]};
  for (int i = 0; i < 6; ++i) {
    // Dividing normal and offset by the same length keeps the plane in place and makes distances
    // true lengths.
    float length = glm::length(glm::vec3(equations[i]));
    into[static_cast<size_t>(i)] = {glm::vec3(equations[i]) / length, equations[i].w / length};
  }
}

bool TestBox(const FrustumPlanes& planes, const Bounds& bounds) {
  for (const Plane& plane : planes) {
    // How far the box extends along the normal: extents (1, 2, 3) and normal (0, 1, 0) give 2, so
    // a centre at distance -1.5 passes and one at -2.5 fails.
    float reach = glm::dot(glm::abs(plane.normal), bounds.extents);
    if (plane.SignedDistance(bounds.center) + reach < 0) return false;
  }
  return true;
}

}  // namespace engine::Frustum
