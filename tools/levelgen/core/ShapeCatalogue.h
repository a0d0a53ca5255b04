#pragma once
// The size of every obstacle template at unit scale, as the templates under
// assets/data/prefabs/obstacles/ build them: the box around the mesh relative to the object's
// origin. The designer uses it to stand shapes on the track and the corridor check to know what
// they cover.

#include <glm/glm.hpp>

#include "gameplay/level/ObstacleType.h"

namespace levelgen {

struct ShapeExtent {
  glm::vec3 center{0};       // of the box, from the object's origin
  glm::vec3 halfExtents{0.5f};
};

const ShapeExtent& ExtentOf(gameplay::ObstacleType type);

// Height of the origin that puts a shape of this scale on the track (y = 0).
float RestingHeight(gameplay::ObstacleType type, const glm::vec3& scale);

}  // namespace levelgen
