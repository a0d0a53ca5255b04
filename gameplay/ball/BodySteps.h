#pragma once
// Moving a dynamic body by a physics step. The physics world places a dynamic body where it is
// moved and then still integrates its velocity over the step, so a body that must end the step at
// `target` with `velocity` is placed one step's travel short of it.

#include <glm/glm.hpp>

namespace engine {
class GameObject;
class Rigidbody;
}  // namespace engine

namespace gameplay {

void MoveBodyThroughStep(engine::Rigidbody& body, const glm::vec3& target, const glm::vec3& velocity);

// The pose physics works with: the body's when the object has one, else the transform's (which
// an interpolated body trails).
glm::vec3 BodyOrTransformPosition(const engine::GameObject& object);

}  // namespace gameplay
