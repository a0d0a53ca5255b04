#pragma once
// An obstacle that turns by a rotation per cycle about the world axes once its trigger fires (or
// at once), once or in a loop. With a body it turns the body through the physics engine and
// measures the body's angular velocity, so that when something other than the track hits it, it
// spins on freely with the spin it had.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/physics/CollisionListener.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenModes.h"
#include "gameplay/triggers/Triggerable.h"

namespace engine {
class Rigidbody;
}

namespace gameplay {

class RotatingObject final : public Triggerable, public engine::CollisionListener {
  COMPONENT_TYPE(RotatingObject)

 public:
  void OnTrigger() override;
  void OnCollisionEnter(const engine::Collision& collision) override;

  // The angular velocity that turns `from` into `to` in `seconds`, in radians per second about the
  // world axes, along the shorter way round.
  static glm::vec3 AngularVelocityBetween(const glm::quat& from, const glm::quat& to, float seconds);

  glm::vec3 rotationChange{0};  // degrees per cycle about the world axes
  float duration = 1;
  engine::Ease easeType = engine::Ease::InOutQuad;
  bool doLoop = true;
  engine::LoopType loopType = engine::LoopType::Yoyo;
  engine::Handle<engine::Rigidbody> rigidBody;
  engine::Tween tweener;
  glm::quat lastRotation{1, 0, 0, 0};
  glm::vec3 angularVelocity{0};  // radians per second
  bool finished = false;

 protected:
  void OnFirstFrame() override;
  void OnPhysicsStep() override;
  void OnDestroy() override;

 private:
  glm::quat CurrentRotation() const;
};

}  // namespace gameplay
