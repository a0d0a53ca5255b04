/*
 * Two helpers let movement code work with physics poses.
 */
#include "gameplay/ball/BodySteps.h"

#include "engine/core/Clock.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"

namespace gameplay {

void MoveBodyThroughStep(engine::Rigidbody& body, const glm::vec3& target, const glm::vec3& velocity) {
  body.SetVelocity(velocity);
  // With a step of 0.02 s, a body due at z 5 with speed 10 is placed at 4.8.
  body.MovePosition(target - velocity * engine::Clock::FIXED_STEP);
}

glm::vec3 BodyOrTransformPosition(const engine::GameObject& object) {
  if (const engine::Rigidbody* body = object.GetComponent<engine::Rigidbody>()) return body->position();
  return object.transform().position();
}

}  // namespace gameplay
