/*
 * Holds the settings common to colliders and reports their changes to the physics world the
 * collider is registered with. Enabling registers it, disabling or destroying removes it, and
 * while `world_` is null the setters just store their values.
 */
#include "engine/physics/Collider.h"

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionShapes/btCollisionShape.h>

#include "engine/data/FieldReader.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

Collider::Collider() = default;
// World state keeps its defaults, so a copy starts unregistered and with a dirty shape.
Collider::Collider(const Collider& other) : Component(other), isTrigger_(other.isTrigger_), center_(other.center_) {}

Collider::~Collider() {
  if (world_) world_->RemoveCollider(*this);
}

void Collider::SetTrigger(bool trigger) {
  if (trigger == isTrigger_) return;
  isTrigger_ = trigger;
  if (world_) world_->RebindCollider(*this);
}

void Collider::SetCenter(const glm::vec3& center) {
  if (center == center_) return;
  center_ = center;
  if (world_) world_->ColliderPoseChanged(*this);
}

void Collider::MarkShapeDirty() {
  // Set even without a world, so the mark is there when the collider is registered later.
  shapeDirty_ = true;
  if (world_) world_->ColliderShapeChanged(*this);
}

void Collider::ReadFields(FieldReader& fields) {
  fields.Read("isTrigger", isTrigger_);
  fields.Read("center", center_);
}

void Collider::OnEnable() {
  if (PhysicsWorld* world = PhysicsWorld::Find()) world->AddCollider(*this);
  else PhysicsWorld::ReportMissing(*this);
}

void Collider::OnDisable() {
  if (world_) world_->RemoveCollider(*this);
}

}  // namespace engine
