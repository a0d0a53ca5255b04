/*
 * Solves for where a ray meets a plane: an origin 5 above, looking straight down, gives -5 / -1 =
 * 5.
 */
#include "engine/render/Plane.h"

#include <cmath>

namespace engine {

std::optional<float> Plane::Raycast(const Ray& ray) const {
  float along = glm::dot(normal, ray.direction);
  if (std::abs(along) < 1e-6f) return std::nullopt;
  float enter = -SignedDistance(ray.origin) / along;
  if (!std::isfinite(enter) || enter < 0) return std::nullopt;
  return enter;
}

}  // namespace engine
