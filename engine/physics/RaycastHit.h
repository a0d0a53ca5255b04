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

// What a query sees: the scene as it is now (changed transforms and new colliders are pushed into
// the physics world first), or the world as the last physics step left it, which changes nothing:
// an observer that queries between steps then leaves the simulation exactly as it would have been.
enum class QueryState { Current, LastStep };

}  // namespace engine
