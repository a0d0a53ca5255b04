#pragma once
// The nearest collider a ray meets.

#include <glm/glm.hpp>

namespace engine {

class Collider;

struct RaycastHit {
  glm::vec3 point{0};
  glm::vec3 normal{0};
  float distance = 0;
  Collider* collider = nullptr;  // valid until something is destroyed
};

// Whether queries see trigger colliders.
enum class QueryTriggers { Include, Ignore };

}  // namespace engine
