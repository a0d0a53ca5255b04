// Moving poses between the scene's transforms and Bullet: pushed before steps and queries,
// pulled after steps, and shown interpolated for bodies that ask for it.

#include "engine/physics/BulletMath.h"
#include "engine/physics/BulletWorld.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

// The tolerance absorbs rounding in the combined scale of the parents, which would otherwise
// rebuild shapes for nothing: 1 to 1.000001 is ignored, 1 to 1.0001 counts as a change.
bool ScaleChanged(const Collider& collider, const glm::vec3& builtScale) {
  glm::vec3 scale = collider.gameObject().transform().lossyScale();
  return glm::any(glm::greaterThan(glm::abs(scale - builtScale), glm::vec3(1e-5f)));
}

}  // namespace

// Pending objects are built first, so that the pushes below find them in Bullet.
void PhysicsWorld::SyncTransforms() {
  ApplyPendingChanges();
  for (Collider* collider : standalone_) PushCollider(*collider);
  for (Rigidbody* body : bodies_) PushBody(*body);
  ApplyPendingChanges();  // shapes whose scale changed
}

void PhysicsWorld::PushCollider(Collider& collider) {
  if (!collider.objectInWorld_) return;
  const GameObject& object = collider.gameObject();
  if (object.layer() != collider.syncedLayer_) {
    collider.syncedLayer_ = object.layer();
    RefreshFilter(*collider.object_, collider.syncedLayer_, true);
  }
  uint64_t version = object.transform().version();
  // Unmoved colliders stop here, at the cost of one comparison.
  if (version == collider.syncedVersion_) return;
  collider.syncedVersion_ = version;
  // The rebuild places the new object at the current pose, so nothing more has to be pushed.
  if (ScaleChanged(collider, collider.shapeScale_)) {
    ColliderShapeChanged(collider);
    return;
  }
  ObjectPose pose = ColliderPose(collider);
  collider.object_->setWorldTransform(ToBullet(pose.position, pose.rotation));
  // A static object sleeps and the world refreshes only active ones, so without this call Bullet
  // would look for it at its old place.
  bullet_->world.updateSingleAabb(collider.object_.get());
}

void PhysicsWorld::PushBody(Rigidbody& body) {
  if (!body.inWorld_) return;
  btRigidBody& rigid = *body.body_;
  const GameObject& object = body.gameObject();
  if (object.layer() != body.syncedLayer_) {
    body.syncedLayer_ = object.layer();
    RefreshFilter(rigid, body.syncedLayer_, body.detectCollisions_);
  }
  // PullBodies and ShowInterpolated record the version they produce, so a different version means
  // that something else wrote the transform.
  if (object.transform().version() != body.syncedVersion_) Teleport(body);
  // Comes after the teleport, because child poses are computed relative to the body's pose in
  // Bullet.
  PushBodyChildren(body);
  // Position and rotation targets are independent: the one not given keeps its current value. The
  // targets are used up here, even if a query caused the sync, but movedThisStep_ stays set until
  // PullBodies reads it after the step.
  if (body.moveTarget_ || body.rotateTarget_) {
    btTransform target = rigid.getWorldTransform();
    if (body.moveTarget_) target.setOrigin(ToBullet(*body.moveTarget_));
    if (body.rotateTarget_) target.setRotation(ToBullet(*body.rotateTarget_));
    rigid.setWorldTransform(target);
    // A kinematic body keeps its last pose as the start of the sweep, so Bullet gives it velocity.
    if (!body.isKinematic_) rigid.setInterpolationWorldTransform(target);
    body.moveTarget_.reset();
    body.rotateTarget_.reset();
    body.movedThisStep_ = true;
    body.Activate();
    bullet_->world.updateSingleAabb(&rigid);
  }
  // Lets PullBodies notice a body that falls asleep during the step, whose last movement must
  // still reach its transform.
  body.activeBeforeStep_ = rigid.isActive();
}

// Jumps the body to its transform without touching its velocity. Setting the synced version
// together with currentPose_ also matters for a rebuild queued below: BuildBody then keeps
// currentPose_, which already is the new pose.
void PhysicsWorld::Teleport(Rigidbody& body) {
  btRigidBody& rigid = *body.body_;
  const Transform& transform = body.transform();
  body.syncedVersion_ = transform.version();
  btTransform placed = ToBullet(transform.position(), transform.rotation());
  rigid.setWorldTransform(placed);
  // Both ends of the step at the new pose: a kinematic body gets no velocity from the jump, and
  // an interpolated one shows no slide from where it was.
  rigid.setInterpolationWorldTransform(placed);
  body.previousPose_ = body.currentPose_ = {ToGlm(placed.getOrigin()), ToGlm(placed.getRotation())};
  body.shownSettled_ = false;
  body.Activate();
  // Attached triggers are not in this list; PushCollider checks their scale.
  for (Collider* collider : body.colliders_)
    if (ScaleChanged(*collider, collider->shapeScale_)) pendingBodies_.Push(&body);
  bullet_->world.updateSingleAabb(&rigid);
}

// Updates colliders that moved relative to their body. Index i is both the collider's place in the
// list and its child index, because BuildBody adds children in list order. Without a compound
// there is no child pose to update.
void PhysicsWorld::PushBodyChildren(Rigidbody& body) {
  if (!body.compound_) return;
  btTransform bodyWorld = body.body_->getWorldTransform();
  for (size_t i = 0; i < body.colliders_.size(); ++i) {
    Collider& collider = *body.colliders_[i];
    if (&collider.gameObject() == &body.gameObject()) continue;
    uint64_t version = collider.transform().version();
    if (version == collider.syncedVersion_) continue;
    collider.syncedVersion_ = version;
    if (ScaleChanged(collider, collider.shapeScale_)) {
      pendingBodies_.Push(&body);
      continue;
    }
    ObjectPose pose = ColliderPose(collider);
    // The collider's pose as seen from the body: with an unrotated body at (10, 0, 0), a collider
    // at (10, 1, 0) gets the local origin (0, 1, 0).
    btTransform local = bodyWorld.inverse() * ToBullet(pose.position, pose.rotation);
    const btTransform& current = body.compound_->getChildTransform(static_cast<int>(i));
    // A new version does not prove relative movement, so the local pose is compared as well. The
    // length is squared: 1e-10 stands for a distance of 1e-5.
    bool moved = (local.getOrigin() - current.getOrigin()).length2() > 1e-10f ||
                 !(local.getRotation() == current.getRotation());
    if (moved) body.compound_->updateChildTransform(static_cast<int>(i), local, true);
  }
}

void PhysicsWorld::PullBodies() {
  for (Rigidbody* body : bodies_) {
    if (!body->inWorld_) continue;
    const btRigidBody& rigid = *body->body_;
    // A kinematic body moves only through a target; a dynamic one counts as moved if it was awake
    // before or after the step.
    bool moved = body->isKinematic_ ? body->movedThisStep_ : body->activeBeforeStep_ || rigid.isActive();
    body->movedThisStep_ = false;
    if (!moved) {
      // With both poses equal, interpolation comes to rest at the final pose.
      body->previousPose_ = body->currentPose_;
      continue;
    }
    const btTransform& pose = rigid.getWorldTransform();
    body->previousPose_ = body->currentPose_;
    body->currentPose_ = {ToGlm(pose.getOrigin()), ToGlm(pose.getRotation())};
    body->shownSettled_ = false;
    // Interpolated bodies get their transform from ShowInterpolated instead.
    if (body->interpolation_ == RigidbodyInterpolation::Interpolate) continue;
    Transform& transform = body->transform();
    transform.SetPositionAndRotation(body->currentPose_.position, body->currentPose_.rotation);
    // Without this the next sync would take physics' own write for a teleport.
    body->syncedVersion_ = transform.version();
    body->shownSettled_ = true;
  }
}

// Fraction 0 shows the previous pose and 1 the current one: between x = 0 and x = 4, a fraction of
// 0.25 shows x = 1.
void PhysicsWorld::ShowInterpolated(float fraction) {
  fraction = glm::clamp(fraction, 0.0f, 1.0f);
  for (Rigidbody* body : bodies_) {
    if (!body->inWorld_ || body->interpolation_ != RigidbodyInterpolation::Interpolate) continue;
    Transform& transform = body->transform();
    // Set by game code since the last sync: the new pose wins over the one physics would show.
    if (transform.version() != body->syncedVersion_) {
      Teleport(*body);
      continue;
    }
    if (body->shownSettled_) continue;
    const auto& from = body->previousPose_;
    const auto& to = body->currentPose_;
    transform.SetPositionAndRotation(glm::mix(from.position, to.position, fraction),
                                     glm::slerp(from.rotation, to.rotation, fraction));
    body->syncedVersion_ = transform.version();
    // Once both poses agree, later frames leave the transform alone until PullBodies or a teleport
    // clears the flag.
    body->shownSettled_ = from.position == to.position && from.rotation == to.rotation;
  }
}

}  // namespace engine
