/*
 * Drives one tween from start to collision. The first frame starts a routine that finds the body a
 * frame later and calls Init, which leads to OnTrigger now or when the trigger fires. Each physics
 * step then measures the spin that OnCollisionEnter hands to the body once the tween is killed.
 */
#include "gameplay/triggers/RotatingObject.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"

namespace gameplay {
namespace {

engine::Routine StartNextFrame(RotatingObject& self) {
  co_await engine::NextFrame{};
  self.rigidBody = self.gameObject().GetComponent<engine::Rigidbody>();
  if (!self.rigidBody)
    engine::Log::Error("No rigidbody attached to moving object \"" + self.gameObject().name() + "\"",
                       self.ToString());
  // Init comes after the body lookup because it may call OnTrigger at once, which picks the tween
  // by rigidBody. Without a body the transform is turned instead.
  self.Init();
}

}  // namespace

void RotatingObject::OnFirstFrame() { StartRoutine(StartNextFrame(*this)); }

glm::quat RotatingObject::CurrentRotation() const {
  return rigidBody ? rigidBody->rotation() : transform().rotation();
}

void RotatingObject::OnTrigger() {
  if (engine::Rigidbody* body = rigidBody.Get()) {
    engine::Handle<engine::Rigidbody> handle(body);
    // The tween holds a handle, so a body destroyed midway is skipped. Its target is the body,
    // which is how KillAll in OnCollisionEnter finds it.
    tweener = engine::Tween::Rotation(
                  [handle] { return handle ? handle->rotation() : glm::quat(1, 0, 0, 0); },
                  [handle](glm::quat rotation) {
                    if (handle) handle->MoveRotation(rotation);
                  },
                  rotationChange, duration, engine::RotateMode::WorldAxisAdd)
                  .SetTarget(body)
                  .SetLink(&gameObject());
  } else {
    tweener = engine::Tween::Rotate(transform(), rotationChange, duration, engine::RotateMode::WorldAxisAdd);
  }
  tweener.SetEase(easeType);
  if (doLoop) tweener.SetLoops(-1, loopType);
  // Measuring starts from the present rotation; a stale one would show up as a false spin in the
  // first step.
  lastRotation = CurrentRotation();
  angularVelocity = glm::vec3(0);
}

glm::vec3 RotatingObject::AngularVelocityBetween(const glm::quat& from, const glm::quat& to, float seconds) {
  glm::quat change = glm::normalize(to * glm::inverse(from));
  // A quaternion and its negative are the same rotation: a turn of 350 degrees has w near -0.996
  // and, negated, becomes 10 degrees the other way.
  if (change.w < 0) change = -change;  // the shorter way round
  float sinHalf = glm::length(glm::vec3(change.x, change.y, change.z));
  if (sinHalf < 1e-7f || seconds <= 0) return glm::vec3(0);
  // A quarter turn has sinHalf and w both near 0.707, so the angle is 1.57; over 0.5 seconds that
  // gives 3.14 radians per second.
  float angle = 2 * std::atan2(sinHalf, change.w);
  return glm::vec3(change.x, change.y, change.z) / sinHalf * (angle / seconds);
}

void RotatingObject::OnPhysicsStep() {
  if (!tweener.IsActive() || !rigidBody) return;
  glm::quat rotation = CurrentRotation();
  angularVelocity = AngularVelocityBetween(lastRotation, rotation, engine::Clock::FIXED_STEP);
  lastRotation = rotation;
}

void RotatingObject::OnCollisionEnter(const engine::Collision& collision) {
  if (finished) return;
  if (collision.gameObject && collision.gameObject->name() == "Track") return;
  if (engine::Rigidbody* body = rigidBody.Get()) {
    // The tween must end first, or its next update would go on steering the body with
    // MoveRotation.
    engine::Tween::KillAll(body);
    body->SetAngularVelocity(angularVelocity);
  } else {
    engine::Tween::KillAll(&transform());
  }
  finished = true;
}

void RotatingObject::OnDestroy() {
  if (tweener.IsActive()) tweener.Kill();
}

}  // namespace gameplay
