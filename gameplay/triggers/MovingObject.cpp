/*
 * Moves the object by a tween and hands it to physics at its first collision with anything not
 * named "Track". Activate starts the tween, OnPhysicsStep measures the speed the tween produces,
 * and OnCollisionEnter gives that speed to the body, so the object flies on instead of stopping
 * dead.
 */
#include "gameplay/triggers/MovingObject.h"

#include "engine/core/Clock.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"

namespace gameplay {
namespace {

// The level root is activated in the frame before: starting one frame later lets every piece of
// the level exist and the build's sleep pass run first.
engine::Routine StartNextFrame(MovingObject& self) {
  co_await engine::NextFrame{};
  // The body is fetched before Init, so it is in place for whatever Init sets off.
  self.rigidBody = self.gameObject().GetComponent<engine::Rigidbody>();
  self.Init();
}

}  // namespace

void MovingObject::OnFirstFrame() { StartRoutine(StartNextFrame(*this)); }

void MovingObject::Activate() {
  engine::Transform& own = transform();
  glm::vec3 offset = movement;
  // The 0 as fourth component leaves out the parent's position: under an unrotated parent at z 50
  // with scale 2, a movement of (1, 0, 0) becomes (2, 0, 0).
  if (engine::Transform* parent = own.parent()) offset = glm::vec3(parent->localToWorld() * glm::vec4(movement, 0));
  glm::vec3 target = own.position() + offset;
  if (rigidBody) rigidBody->SetUseGravity(false);

  tweener = engine::Tween::Move(own, target, duration).SetEase(ease).SetDelay(delay);
  if (oscillate) tweener.SetLoops(oscillateCount, engine::LoopType::Yoyo);
  // Starting from the current position keeps the first measured step from counting an old distance
  // as speed.
  lastPosition = own.position();
  started = true;
  velocity = glm::vec3(0);
}

void MovingObject::OnPhysicsStep() {
  if (!tweener.IsActive() || !rigidBody) return;
  glm::vec3 position = transform().position();
  // Distance over time: 0.1 units in a step of 0.02 s would give 5 units per second.
  velocity = (position - lastPosition) / engine::Clock::FIXED_STEP;
  lastPosition = position;
}

void MovingObject::OnCollisionEnter(const engine::Collision& collision) {
  if (finished || !started) return;
  if (collision.gameObject && collision.gameObject->name() == "Track") return;
  if (rigidBody) {
    rigidBody->SetVelocity(velocity);
    rigidBody->SetUseGravity(true);
  }
  // The tween has to end here, or it would go on setting the position against the body's own
  // motion; `finished` makes this a one-time handover.
  engine::Tween::KillAll(&transform());
  finished = true;
}

void MovingObject::OnDestroy() {
  if (tweener.IsActive()) tweener.Kill();
}

}  // namespace gameplay
