/*
 * Keeps a Bullet world in line with the registered colliders and bodies, and advances it by one
 * fixed step per physics hook. Solid colliders under a body become part of that body's shape; the
 * others, and all triggers, get a static object of their own. Changes mostly queue the affected
 * body or collider, and the queues are worked off before each step or synced query. Bullet's
 * objects point at shapes owned by the components, so an object leaves Bullet before its shape is
 * replaced.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/BulletWorld.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

// Bullet's collision filter group of a layer; a body that detects no collisions has none.
int LayerGroup(int layer, bool collides) {
  // Layer 3 gives 8. The shift is unsigned so that it stays well defined up to bit 31. Group 0
  // fails the pair filter as well as the query filter.
  return collides && layer >= 0 && layer < Layers::COUNT ? static_cast<int>(1u << layer) : 0;
}

// What the pair filter needs to know about one object of a pair.
struct PairSide {
  bool trigger = false;
  const Rigidbody* body = nullptr;
  bool dynamic = false;
};

// The user index tells which type the untyped user pointer has, so it must be checked before the
// cast. A collider's own object is static and thus not dynamic, but it still names its attached
// body, so a trigger can be matched with the body it belongs to.
PairSide Describe(const btCollisionObject* object) {
  if (object->getUserIndex() == PhysicsWorld::BODY_OBJECT) {
    auto* body = static_cast<const Rigidbody*>(object->getUserPointer());
    return {false, body, !body->isKinematic()};
  }
  auto* collider = static_cast<const Collider*>(object->getUserPointer());
  return {collider->isTrigger(), collider->attachedRigidbody(), false};
}

// Bullet may only lose manifolds quietly inside this scope.
class QuietRemoval {
 public:
  // Scopes nest: BuildStandalone opens one and then calls RemoveStandalone, which opens another.
  explicit QuietRemoval(ContactTracker& tracker) : tracker_(tracker) { tracker_.BeginQuietRemoval(); }
  ~QuietRemoval() { tracker_.EndQuietRemoval(); }
  QuietRemoval(const QuietRemoval&) = delete;
  QuietRemoval& operator=(const QuietRemoval&) = delete;

 private:
  ContactTracker& tracker_;
};

}  // namespace

// Decides which objects may form a pair at all. Each side's mask must accept the other's group,
// and parts of one body do not meet each other. Triggers then meet everything that is left, static
// objects included, while solids need at least one dynamic side: a kinematic platform and a static
// wall form no pair.
bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const {
  if ((proxy0->m_collisionFilterGroup & proxy1->m_collisionFilterMask) == 0) return false;
  if ((proxy1->m_collisionFilterGroup & proxy0->m_collisionFilterMask) == 0) return false;
  PairSide a = Describe(static_cast<const btCollisionObject*>(proxy0->m_clientObject));
  PairSide b = Describe(static_cast<const btCollisionObject*>(proxy1->m_clientObject));
  if (a.body && a.body == b.body) return false;
  if (a.trigger || b.trigger) return true;
  return a.dynamic || b.dynamic;
}

PhysicsWorld::PhysicsWorld(Engine& engine, PhysicsSettings settings)
    : engine_(engine), settings_(std::move(settings)), bullet_(std::make_unique<Bullet>(contacts_)) {
  btDiscreteDynamicsWorld& world = bullet_->world;
  world.getPairCache()->setOverlapFilterCallback(&bullet_->filter);
  world.setGravity(ToBullet(settings_.gravity));
  // Transforms are pushed with their own AABB update; sleeping objects need none each step.
  world.setForceUpdateAllAabbs(false);
  // Bullet keeps this time in a global variable, so it applies to the whole process and not only
  // to this world.
  gDeactivationTime = settings_.timeToSleep;
  // Both hooks capture this, so the destructor has to remove them.
  stepHook_ = engine_.AddHook(FramePhase::PhysicsStep, [this] { Step(Clock::FIXED_STEP); });
  inputHook_ = engine_.AddHook(FramePhase::Input, [this] {
    // Frames without a step still move interpolated bodies along.
    float fraction = engine_.clock().physicsInterpolation();
    if (fraction < 1.0f) ShowInterpolated(fraction);
  });
}

// The hooks go first so that no step can reach a half-dismantled world. Bodies go before
// colliders, because RemoveBody binds its colliders anew and the second loop then takes them out.
// Both loops run over copies, since each removal erases from the original list.
PhysicsWorld::~PhysicsWorld() {
  engine_.RemoveHook(stepHook_);
  engine_.RemoveHook(inputHook_);
  QuietRemoval quiet(contacts_);
  for (Rigidbody* body : std::vector<Rigidbody*>(bodies_)) RemoveBody(*body);
  for (Collider* collider : std::vector<Collider*>(colliders_)) RemoveCollider(*collider);
}

PhysicsWorld& PhysicsWorld::Install(Engine& engine, PhysicsSettings settings) {
  // The names must be applied before the settings are moved into the world.
  settings.ApplyLayerNames();
  return engine.AddModule(std::make_unique<PhysicsWorld>(engine, std::move(settings)));
}

// Does not create an engine: without one the result is null.
PhysicsWorld* PhysicsWorld::Find() { return Engine::Exists() ? Engine::Get().GetModule<PhysicsWorld>() : nullptr; }

// The flag is static, so only the first component to ask is named and later calls stay silent for
// the rest of the run.
void PhysicsWorld::ReportMissing(const Component& component) {
  static bool reported = false;
  if (reported) return;
  reported = true;
  Log::Error("No physics world is installed: colliders and bodies do nothing", component.ToString());
}

btDiscreteDynamicsWorld& PhysicsWorld::bullet() { return bullet_->world; }

void PhysicsWorld::SetGravity(const glm::vec3& gravity) {
  settings_.gravity = gravity;
  // Bullet's setGravity also overwrites the gravity of awake bodies, so each body applies its own
  // setting afterwards. Sleeping bodies are woken because they would otherwise stay at rest under
  // the new gravity.
  bullet_->world.setGravity(ToBullet(gravity));
  for (Rigidbody* body : bodies_) {
    body->ApplyGravity();
    body->Activate();
  }
}

void PhysicsWorld::SetLayerCollision(int a, int b, bool collide) {
  settings_.collisionMatrix.Set(a, b, collide);
  // Every proxy takes its new mask at the next push.
  for (Collider* collider : standalone_) collider->syncedLayer_ = -1;
  for (Rigidbody* body : bodies_) body->syncedLayer_ = -1;
}

// Maps a Bullet object, and for a body the child index, back to a collider. With three colliders,
// index 2 gives the third, while -1 or 7 falls back to the first, which is also right for a body
// whose one shape is used without a compound. A body without colliders gives null.
Collider* PhysicsWorld::ColliderOf(const btCollisionObject* object, int childIndex) {
  if (!object) return nullptr;
  if (object->getUserIndex() == COLLIDER_OBJECT) return static_cast<Collider*>(object->getUserPointer());
  if (object->getUserIndex() != BODY_OBJECT) return nullptr;
  const auto& colliders = static_cast<const Rigidbody*>(object->getUserPointer())->colliders();
  if (colliders.empty()) return nullptr;
  if (childIndex < 0 || static_cast<size_t>(childIndex) >= colliders.size()) return colliders.front();
  return colliders[childIndex];
}

// The order matters: Bullet needs the scene's poses before it simulates, and listeners should see
// the new poses. Listeners run last because they may add or remove objects, which must not happen
// while Bullet is stepping.
void PhysicsWorld::Step(float seconds) {
  SyncTransforms();
  if (solverIterationsDirty_) UpdateSolverIterations();
  contacts_.BeginStep();
  // Zero substeps makes Bullet take exactly one step of the given length, without its own time
  // accumulator.
  bullet_->world.stepSimulation(seconds, 0, seconds);
  contacts_.EndStep();
  PullBodies();
  ShowInterpolated(engine_.clock().physicsInterpolation());
  DeliverEvents();
}

void PhysicsWorld::UpdateSolverIterations() {
  int iterations = settings_.defaultSolverIterations;
  if (!bodies_.empty()) {
    // Starting from 1 instead of the default lets bodies ask for less: requests of 4 and 6 give 6
    // even if the default is 10.
    iterations = 1;
    for (const Rigidbody* body : bodies_) iterations = std::max(iterations, body->solverIterations());
  }
  bullet_->world.getSolverInfo().m_numIterations = iterations;
  solverIterationsDirty_ = false;
}

// ---- Bindings ----

Rigidbody* PhysicsWorld::FindBody(const Collider& collider) const {
  // The nearest body wins, starting with the collider's own object. A body that is not in this
  // world is passed over and the search goes on upwards.
  for (const GameObject* object = &collider.gameObject(); object; object = object->parent()) {
    Rigidbody* body = object->GetComponent<Rigidbody>();
    if (body && body->world_ == this) return body;
  }
  return nullptr;
}

// A trigger is attached to the body too, yet it is listed as standalone: the pair filter and
// RemoveBody rely on the link, but the body's shape must not contain it.
void PhysicsWorld::Bind(Collider& collider) {
  Rigidbody* body = FindBody(collider);
  collider.attachedBody_ = body;
  if (body && !collider.isTrigger()) {
    body->colliders_.push_back(&collider);
    pendingBodies_.Push(body);
  } else {
    standalone_.push_back(&collider);
    pendingColliders_.Push(&collider);
  }
}

void PhysicsWorld::Unbind(Collider& collider) {
  // The list the collider is in decides, not its trigger flag, because the flag may have changed
  // since it was bound.
  if (std::find(standalone_.begin(), standalone_.end(), &collider) != standalone_.end()) {
    RemoveStandalone(collider);
    EraseOnce(standalone_, &collider);
    pendingColliders_.Erase(&collider);
  } else if (Rigidbody* body = collider.attachedBody_) {
    // The body's shape still points at this collider's shape: take it out of Bullet at once.
    RemoveBodyObject(*body);
    // The empty shape goes in before the compound is destroyed, so that the rigid body does not
    // point at a deleted shape while it waits for its rebuild.
    body->body_->setCollisionShape(body->emptyShape_.get());
    body->compound_.reset();
    EraseOnce(body->colliders_, &collider);
    pendingBodies_.Push(body);
  }
  collider.attachedBody_ = nullptr;
  contacts_.Forget(collider);
}

void PhysicsWorld::AddCollider(Collider& collider) {
  collider.world_ = this;
  // Stands for not yet synced, so the first comparison with the transform's version finds a
  // difference.
  collider.syncedVersion_ = UINT64_MAX;
  colliders_.push_back(&collider);
  Bind(collider);
}

void PhysicsWorld::RemoveCollider(Collider& collider) {
  Unbind(collider);
  EraseOnce(colliders_, &collider);
  collider.world_ = nullptr;
}

void PhysicsWorld::RebindCollider(Collider& collider) {
  Unbind(collider);
  Bind(collider);
}

// Queues whatever owns the Bullet object: the body for a solid collider attached to one, otherwise
// the collider itself. The rebuild happens at the next sync.
void PhysicsWorld::ColliderShapeChanged(Collider& collider) {
  collider.shapeDirty_ = true;
  if (collider.attachedBody_ && !collider.isTrigger()) pendingBodies_.Push(collider.attachedBody_);
  else pendingColliders_.Push(&collider);
}

// A moved center needs the full rebuild, because BuildBody uses the center to choose between the
// bare shape and a compound.
void PhysicsWorld::ColliderPoseChanged(Collider& collider) { ColliderShapeChanged(collider); }

void PhysicsWorld::AddBody(Rigidbody& body) {
  body.world_ = this;
  body.syncedVersion_ = UINT64_MAX;
  // Zero or fewer iterations, and a negative threshold below, mean that the body has no value of
  // its own. A threshold of exactly 0 is kept.
  if (body.solverIterations_ <= 0) body.solverIterations_ = settings_.defaultSolverIterations;
  if (body.sleepThreshold_ < 0) body.sleepThreshold_ = settings_.defaultSleepThreshold;
  body.ApplyAll();
  bodies_.push_back(&body);
  pendingBodies_.Push(&body);
  // Works only once world_ is set, as FindBody ignores bodies of no world or of another one.
  RebindSubtree(body);
  solverIterationsDirty_ = true;
}

// Rebinds just the colliders whose nearest body has changed, so those below a nearer body stay
// with it.
void PhysicsWorld::RebindSubtree(Rigidbody& body) {
  for (Collider* collider : body.gameObject().GetComponentsInChildren<Collider>(true))
    if (collider->world_ == this && FindBody(*collider) != collider->attachedBody_) RebindCollider(*collider);
}

void PhysicsWorld::RemoveBody(Rigidbody& body) {
  RemoveBodyObject(body);
  body.body_->setCollisionShape(body.emptyShape_.get());
  body.compound_.reset();
  EraseOnce(bodies_, &body);
  // Cleared before the colliders are bound again, so that FindBody passes over this body and finds
  // one further up or none.
  body.world_ = nullptr;
  // Collected into a separate list first, because rebinding changes both body.colliders_ and
  // standalone_. The second loop adds the body's triggers.
  std::vector<Collider*> attached = body.colliders_;
  for (Collider* collider : standalone_)
    if (collider->attachedBody_ == &body) attached.push_back(collider);
  for (Collider* collider : attached) RebindCollider(*collider);
  body.colliders_.clear();
  pendingBodies_.Erase(&body);  // last: unbinding its colliders queued it again
  solverIterationsDirty_ = true;
}

// The body is taken out and added again because the pair filter answers differently for kinematic
// and dynamic bodies, and Bullet asks it only when a pair is found.
void PhysicsWorld::BodyKindChanged(Rigidbody& body) {
  body.ApplyAll();
  for (Collider* collider : body.colliders_) collider->shapeDirty_ = true;  // a mesh may change form
  RemoveBodyObject(body);
  pendingBodies_.Push(&body);
}

void PhysicsWorld::BodyFilterChanged(Rigidbody& body) { body.syncedLayer_ = -1; }

// ---- Building Bullet objects ----

void PhysicsWorld::ApplyPendingChanges() {
  // Take empties a queue before its items are built, so anything queued during the building is
  // handled in another round.
  while (!pendingBodies_.empty() || !pendingColliders_.empty()) {
    for (Rigidbody* body : pendingBodies_.Take()) BuildBody(*body);
    for (Collider* collider : pendingColliders_.Take()) BuildStandalone(*collider);
  }
}

// Returns true if the shape was replaced. The assignment drops the collider's hold on the old
// shape, so callers must first detach it from Bullet, as BuildBody and BuildStandalone do.
bool PhysicsWorld::EnsureShape(Collider& collider) {
  glm::vec3 scale = collider.transform().lossyScale();
  bool scaleChanged = glm::any(glm::greaterThan(glm::abs(scale - collider.shapeScale_), glm::vec3(1e-5f)));
  if (collider.shape_ && !collider.shapeDirty_ && !scaleChanged) return false;
  collider.shape_ = collider.BuildShape(scale);
  collider.shapeScale_ = scale;
  collider.shapeDirty_ = false;
  return true;
}

// An object that does not collide gets group and mask 0: it forms no pairs, but a rigid body is
// still simulated. Bodies must go through addRigidBody, or Bullet would not move them.
void PhysicsWorld::AddToWorld(btCollisionObject& object, int layer, bool collides) {
  int group = LayerGroup(layer, collides);
  int mask = collides ? static_cast<int>(settings_.collisionMatrix.Row(layer)) : 0;
  if (auto* body = btRigidBody::upcast(&object)) bullet_->world.addRigidBody(body, group, mask);
  else bullet_->world.addCollisionObject(&object, group, mask);
}

void PhysicsWorld::RefreshFilter(btCollisionObject& object, int layer, bool collides) {
  // An object outside the world needs no refresh; it gets its current filter when it is added.
  if (!object.getBroadphaseHandle()) return;
  // Bullet finds pairs only as proxies appear or move: a new filter needs a new proxy.
  QuietRemoval quiet(contacts_);
  if (auto* body = btRigidBody::upcast(&object)) bullet_->world.removeRigidBody(body);
  else bullet_->world.removeCollisionObject(&object);
  AddToWorld(object, layer, collides);
  // Adding a body to Bullet gives it the world's gravity, so its own setting has to be applied
  // again.
  if (auto* body = btRigidBody::upcast(&object)) static_cast<Rigidbody*>(body->getUserPointer())->ApplyGravity();
}

// The center is in the object's local space, so it is scaled first and then rotated: center (0, 1,
// 0) at scale (1, 2, 1), turned 90 degrees about z, gives the offset (-2, 0, 0).
PhysicsWorld::ObjectPose PhysicsWorld::ColliderPose(const Collider& collider) {
  const Transform& transform = collider.gameObject().transform();
  glm::quat rotation = transform.rotation();
  glm::vec3 offset = rotation * (collider.center() * transform.lossyScale());
  return {transform.position() + offset, rotation};
}

void PhysicsWorld::BuildStandalone(Collider& collider) {
  QuietRemoval quiet(contacts_);
  // The old object must leave Bullet before EnsureShape may release the shape it points at.
  RemoveStandalone(collider);
  EnsureShape(collider);
  collider.object_ = std::make_unique<btCollisionObject>();
  btCollisionObject& object = *collider.object_;
  object.setUserPointer(&collider);
  object.setUserIndex(COLLIDER_OBJECT);
  object.setCollisionShape(collider.shape_.get());
  int flags = btCollisionObject::CF_STATIC_OBJECT;
  if (collider.isTrigger()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  object.setCollisionFlags(flags);
  // Triggers stay awake so they meet other triggers and static colliders; static solids sleep.
  object.forceActivationState(collider.isTrigger() ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
  ObjectPose pose = ColliderPose(collider);
  object.setWorldTransform(ToBullet(pose.position, pose.rotation));
  int layer = collider.gameObject().layer();
  AddToWorld(object, layer, true);
  // From here on the fields record what Bullet holds, so PushCollider does nothing until the layer
  // or the transform changes.
  collider.objectInWorld_ = true;
  collider.syncedLayer_ = layer;
  collider.syncedVersion_ = collider.transform().version();
}

// Bullet keeps a raw pointer to the object, so it is removed from the world before it is
// destroyed. For a collider that has not been built yet, nothing happens.
void PhysicsWorld::RemoveStandalone(Collider& collider) {
  if (collider.objectInWorld_) {
    QuietRemoval quiet(contacts_);
    bullet_->world.removeCollisionObject(collider.object_.get());
    collider.objectInWorld_ = false;
  }
  collider.object_.reset();
}

void PhysicsWorld::BuildBody(Rigidbody& body) {
  QuietRemoval quiet(contacts_);
  RemoveBodyObject(body);
  btRigidBody& rigid = *body.body_;
  // Detaches the old shapes before EnsureShape may replace them.
  rigid.setCollisionShape(body.emptyShape_.get());
  body.compound_.reset();
  for (Collider* collider : body.colliders_) EnsureShape(*collider);

  const Transform& transform = body.transform();
  // An unchanged transform may show an interpolated pose: keep the body where physics has it.
  bool keepPhysicsPose = body.syncedVersion_ == transform.version();
  ObjectPose bodyPose = keepPhysicsPose ? ObjectPose{body.currentPose_.position, body.currentPose_.rotation}
                                        : ObjectPose{transform.position(), transform.rotation()};
  btTransform bodyWorld = ToBullet(bodyPose.position, bodyPose.rotation);
  btCollisionShape* shape = body.emptyShape_.get();
  // A body's shape sits at the body's origin, so a lone collider can be used directly only if it
  // is on the same object and not offset. Otherwise a compound holds the local poses.
  if (body.colliders_.size() == 1 && &body.colliders_[0]->gameObject() == &body.gameObject() &&
      body.colliders_[0]->center() == glm::vec3(0)) {
    shape = body.colliders_[0]->shape_.get();
  } else if (!body.colliders_.empty()) {
    body.compound_ = std::make_unique<btCompoundShape>(true, static_cast<int>(body.colliders_.size()));
    // Children are added in list order; ColliderOf and PushBodyChildren use a child's index as the
    // index into colliders_.
    for (Collider* collider : body.colliders_) {
      ObjectPose pose = ColliderPose(*collider);
      body.compound_->addChildShape(bodyWorld.inverse() * ToBullet(pose.position, pose.rotation),
                                    collider->shape_.get());
    }
    shape = body.compound_.get();
  }
  rigid.setCollisionShape(shape);

  btVector3 min, max;
  shape->getAabb(btTransform::getIdentity(), min, max);
  btVector3 half = (max - min) * 0.5f;
  // A box of 2 by 0.2 by 4 has half extents (1, 0.1, 2) and gives 0.1. A body without colliders
  // gets 0.
  body.thinnestHalfExtent_ = shape == body.emptyShape_.get() ? 0 : half[half.minAxis()];
  body.ApplyAll();

  rigid.setWorldTransform(bodyWorld);
  rigid.setInterpolationWorldTransform(bodyWorld);
  // At a new pose both ends of the interpolation start there. A kept pose leaves them alone, so a
  // rebuild in the middle of a movement does not make the shown body jump.
  if (!keepPhysicsPose) {
    body.previousPose_ = body.currentPose_ = {bodyPose.position, bodyPose.rotation};
    body.shownSettled_ = false;
  }
  body.syncedVersion_ = transform.version();
  int layer = body.gameObject().layer();
  AddToWorld(rigid, layer, body.detectCollisions_);
  // Has to follow AddToWorld, which lets Bullet set the world's gravity on the body.
  body.ApplyGravity();
  body.syncedLayer_ = layer;
  body.inWorld_ = true;
}

// Takes the body out of the world but keeps the rigid body itself, and BuildBody later adds the
// same one back. Repeated calls do nothing.
void PhysicsWorld::RemoveBodyObject(Rigidbody& body) {
  if (!body.inWorld_) return;
  QuietRemoval quiet(contacts_);
  bullet_->world.removeRigidBody(body.body_.get());
  body.inWorld_ = false;
}

}  // namespace engine
