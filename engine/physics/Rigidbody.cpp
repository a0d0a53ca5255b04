/*
 * Keeps a body's gameplay settings and mirrors them into one Bullet body, which is made in the
 * constructor and exists whether or not the component is in a world. A setting is stored first and
 * then translated by an Apply function, so ApplyAll can bring the Bullet body in line after a bulk
 * change such as a copy or a read from data. Changes to kind, collision filter or solver count go
 * to the world when there is one. Velocities and forces go straight to Bullet and are ignored on
 * kinematic bodies, while move targets are stored for the next step.
 */
#include "engine/physics/Rigidbody.h"

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletCollision/CollisionShapes/btEmptyShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Clock.h"
#include "engine/data/FieldReader.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

// Bullet's damping factor that gives a drag of `drag` at the fixed step (see the header).
float DampingFromDrag(float drag) {
  if (drag <= 0) return 0;
  constexpr float STEP = Clock::FIXED_STEP;
  // Solves (1 − d)^STEP = 1 / (1 + STEP × drag) for d. With a step of 0.02, for example, a drag of
  // 1 gives d = 1 − 1.02^−50 ≈ 0.63, and 0.37^0.02 ≈ 1 / 1.02.
  return std::clamp(1.0f - std::pow(1.0f + STEP * drag, -1.0f / STEP), 0.0f, 1.0f);
}

}  // namespace

Rigidbody::Rigidbody() : emptyShape_(std::make_unique<btEmptyShape>()) { MakeBody(); }

// Made as a new body is, then given the settings as reading them from data gives them.
Rigidbody::Rigidbody(const Rigidbody& other) : Component(other), emptyShape_(std::make_unique<btEmptyShape>()) {
  // Velocities, move targets and colliders are not copied. The body starts with the default mass,
  // so ApplyAll below must follow the assignments.
  MakeBody();
  mass_ = other.mass_;
  drag_ = other.drag_;
  angularDrag_ = other.angularDrag_;
  useGravity_ = other.useGravity_;
  isKinematic_ = other.isKinematic_;
  detectCollisions_ = other.detectCollisions_;
  collisionDetection_ = other.collisionDetection_;
  interpolation_ = other.interpolation_;
  solverIterations_ = other.solverIterations_;
  solverVelocityIterations_ = other.solverVelocityIterations_;
  sleepThreshold_ = other.sleepThreshold_;
  ApplyAll();
}

// The motion state is null, so the pose lives only in the body's own world transform. Bullet keeps
// a plain pointer to the empty shape, which is declared before the body and so outlives it.
void Rigidbody::MakeBody() {
  btRigidBody::btRigidBodyConstructionInfo info(mass_, nullptr, emptyShape_.get(), btVector3(1, 1, 1));
  body_ = std::make_unique<btRigidBody>(info);
  body_->setUserPointer(this);
  body_->setUserIndex(PhysicsWorld::BODY_OBJECT);
}

Rigidbody::~Rigidbody() {
  if (world_) world_->RemoveBody(*this);
}

void Rigidbody::OnEnable() {
  if (PhysicsWorld* world = PhysicsWorld::Find()) world->AddBody(*this);
  else PhysicsWorld::ReportMissing(*this);
}

void Rigidbody::OnDisable() {
  if (world_) world_->RemoveBody(*this);
}

// The value is kept as given and clamped only on its way to Bullet: after SetMass(0), mass()
// returns 0 while Bullet simulates MIN_MASS.
void Rigidbody::SetMass(float mass) {
  mass_ = mass;
  ApplyMass();
}

void Rigidbody::SetDrag(float drag) {
  drag_ = drag;
  ApplyDamping();
}

void Rigidbody::SetAngularDrag(float drag) {
  angularDrag_ = drag;
  ApplyDamping();
}

void Rigidbody::SetUseGravity(bool use) {
  useGravity_ = use;
  ApplyGravity();
  // A sleeping body would otherwise hang in place until something else woke it.
  if (use) Activate();
}

void Rigidbody::SetKinematic(bool kinematic) {
  if (kinematic == isKinematic_) return;
  isKinematic_ = kinematic;
  if (world_) world_->BodyKindChanged(*this);
  else ApplyAll();
}

void Rigidbody::SetDetectCollisions(bool detect) {
  if (detect == detectCollisions_) return;
  detectCollisions_ = detect;
  if (world_) world_->BodyFilterChanged(*this);
}

void Rigidbody::SetCollisionDetectionMode(CollisionDetectionMode mode) {
  collisionDetection_ = mode;
  ApplyContinuous();
}

void Rigidbody::SetInterpolation(RigidbodyInterpolation interpolation) { interpolation_ = interpolation; }

void Rigidbody::SetSolverIterations(int iterations) {
  // At least 1, because 0 marks a count the world has yet to fill in.
  solverIterations_ = std::max(1, iterations);
  if (world_) world_->SolverIterationsChanged();
}

void Rigidbody::SetSleepThreshold(float energy) {
  sleepThreshold_ = std::max(0.0f, energy);
  ApplySleepThreshold();
}

glm::vec3 Rigidbody::velocity() const { return ToGlm(body_->getLinearVelocity()); }

void Rigidbody::SetVelocity(const glm::vec3& velocity) {
  if (isKinematic_) return;
  body_->setLinearVelocity(ToBullet(velocity));
  // Setting zero on a sleeping body leaves it asleep.
  if (velocity != glm::vec3(0)) Activate();
}

glm::vec3 Rigidbody::angularVelocity() const { return ToGlm(body_->getAngularVelocity()); }

void Rigidbody::SetAngularVelocity(const glm::vec3& radiansPerSecond) {
  if (isKinematic_) return;
  body_->setAngularVelocity(ToBullet(radiansPerSecond));
  if (radiansPerSecond != glm::vec3(0)) Activate();
}

glm::vec3 Rigidbody::position() const {
  // Outside the world the scene transform is the pose that counts; inside, Bullet's is, since the
  // transform may show an interpolated one.
  if (!inWorld_) return transform().position();
  return ToGlm(body_->getWorldTransform().getOrigin());
}

glm::quat Rigidbody::rotation() const {
  if (!inWorld_) return transform().rotation();
  return ToGlm(body_->getWorldTransform().getRotation());
}

void Rigidbody::MovePosition(const glm::vec3& position) {
  // Only the last target set before the step counts, as each call replaces the one before.
  moveTarget_ = position;
  Activate();
}

void Rigidbody::MoveRotation(const glm::quat& rotation) {
  rotateTarget_ = glm::normalize(rotation);
  Activate();
}

glm::vec3 Rigidbody::Scaled(const glm::vec3& value, ForceMode mode, bool angular) const {
  // Acceleration and velocity change ignore mass: scale them up so Bullet's division undoes it.
  if (mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange) {
    // Uses the same clamp as ApplyMass so that the mass cancels exactly: an acceleration of 10 on
    // a mass of 2 becomes a force of 20.
    if (!angular) return value * std::max(mass_, MIN_MASS);
    btVector3 inertia = body_->getLocalInertia();
    // Bullet's inertia is diagonal in body axes, so the value is turned into them, multiplied per
    // axis and turned back. Unrotated, with inertia (2, 1, 1), an acceleration of (3, 0, 0)
    // becomes a torque of (6, 0, 0).
    return ToGlm(body_->getWorldTransform().getBasis() *
                 (body_->getWorldTransform().getBasis().transpose() * ToBullet(value) * inertia));
  }
  return value;
}

void Rigidbody::AddForce(const glm::vec3& force, ForceMode mode) {
  if (isKinematic_) return;
  btVector3 f = ToBullet(Scaled(force, mode, false));
  if (mode == ForceMode::Force || mode == ForceMode::Acceleration) body_->applyCentralForce(f);
  else body_->applyCentralImpulse(f);
  Activate();
}

void Rigidbody::AddTorque(const glm::vec3& torque, ForceMode mode) {
  if (isKinematic_) return;
  btVector3 t = ToBullet(Scaled(torque, mode, true));
  if (mode == ForceMode::Force || mode == ForceMode::Acceleration) body_->applyTorque(t);
  else body_->applyTorqueImpulse(t);
  Activate();
}

void Rigidbody::AddForceAtPosition(const glm::vec3& force, const glm::vec3& position, ForceMode mode) {
  if (isKinematic_) return;
  btVector3 f = ToBullet(Scaled(force, mode, false));
  // Bullet takes the point relative to the centre of mass, in world axes. Mass-independent modes
  // are scaled by mass alone, so the resulting spin still depends on the inertia.
  btVector3 offset = ToBullet(position) - body_->getCenterOfMassPosition();
  if (mode == ForceMode::Force || mode == ForceMode::Acceleration) body_->applyForce(f, offset);
  else body_->applyImpulse(f, offset);
  Activate();
}

void Rigidbody::AddExplosionForce(float force, const glm::vec3& position, float radius, float upwardsModifier,
                                  ForceMode mode) {
  glm::vec3 centre = this->position();
  glm::vec3 origin = position - glm::vec3(0, upwardsModifier, 0);
  glm::vec3 offset = centre - origin;
  float distance = glm::length(offset);
  // Range is tested from the real position, but direction and falloff use the lowered one. With a
  // force of 100, radius 10, modifier 4 and the body 3 along x, the offset is (3, 4, 0), its
  // length 5 and the falloff 0.5, giving (30, 40, 0).
  if (radius > 0 && glm::length(centre - position) > radius) return;
  // The lowered distance can exceed the radius, and without the min the push would become a pull.
  // A radius of 0 or less means no limit and no falloff.
  float falloff = radius > 0 ? 1.0f - std::min(distance / radius, 1.0f) : 1.0f;
  glm::vec3 direction = distance > 1e-5f ? offset / distance : glm::vec3(0, 1, 0);
  AddForce(direction * force * falloff, mode);
}

void Rigidbody::Sleep() {
  if (isKinematic_) return;
  body_->setLinearVelocity(btVector3(0, 0, 0));
  body_->setAngularVelocity(btVector3(0, 0, 0));
  // Drops forces still waiting for a step, so they cannot act after a later wake-up.
  body_->clearForces();
  body_->forceActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() { Activate(); }

bool Rigidbody::IsSleeping() const { return body_->getActivationState() == ISLAND_SLEEPING; }

void Rigidbody::Activate() {
  if (!isKinematic_ && body_->getActivationState() != DISABLE_DEACTIVATION) body_->forceActivationState(ACTIVE_TAG);
  // Restarts the sleep timer; otherwise a body that had long been slow could fall asleep again at
  // once.
  body_->setDeactivationTime(0);
}

// Switches the Bullet body between kinematic and dynamic as well as setting its mass, so it must
// also run when the kind or the shape changes.
void Rigidbody::ApplyMass() {
  if (isKinematic_) {
    body_->setCollisionFlags(body_->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
    body_->setMassProps(0, btVector3(0, 0, 0));
    body_->setLinearVelocity(btVector3(0, 0, 0));
    body_->setAngularVelocity(btVector3(0, 0, 0));
    body_->forceActivationState(DISABLE_DEACTIVATION);
  } else {
    body_->setCollisionFlags(body_->getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
    float mass = std::max(mass_, MIN_MASS);
    btVector3 inertia(mass, mass, mass);  // a shapeless body turns like a unit sphere would
    btCollisionShape* shape = body_->getCollisionShape();
    // The empty shape has no volume to derive inertia from, so the value above stands.
    if (shape != emptyShape_.get()) shape->calculateLocalInertia(mass, inertia);
    body_->setMassProps(mass, inertia);
    // Undoes the state set for kinematic bodies, which would keep a dynamic one from ever
    // sleeping.
    if (body_->getActivationState() == DISABLE_DEACTIVATION) body_->forceActivationState(ACTIVE_TAG);
  }
  body_->updateInertiaTensor();
  // Must come after setMassProps, because Bullet stores gravity as a force computed from the
  // current mass.
  ApplyGravity();
}

void Rigidbody::ApplyDamping() { body_->setDamping(DampingFromDrag(drag_), DampingFromDrag(angularDrag_)); }

void Rigidbody::ApplyGravity() {
  int flags = body_->getFlags();
  // Without this flag Bullet would give a dynamic body the world's gravity when it is added.
  body_->setFlags(useGravity_ ? flags & ~BT_DISABLE_WORLD_GRAVITY : flags | BT_DISABLE_WORLD_GRAVITY);
  glm::vec3 gravity = useGravity_ && !isKinematic_ && world_ ? world_->gravity() : glm::vec3(0);
  body_->setGravity(ToBullet(gravity));
}

void Rigidbody::ApplySleepThreshold() {
  if (sleepThreshold_ < 0) return;
  // From E = v² / 2 per unit of mass: a threshold of 0.005 gives a speed of 0.1.
  float speed = std::sqrt(2.0f * sleepThreshold_);
  body_->setSleepingThresholds(speed, speed);
}

void Rigidbody::ApplyContinuous() {
  // A threshold of 0 turns Bullet's swept test off, which also covers a body whose thickness is
  // not yet known.
  if (collisionDetection_ == CollisionDetectionMode::Discrete || thinnestHalfExtent_ <= 0) {
    body_->setCcdMotionThreshold(0);
    body_->setCcdSweptSphereRadius(0);
    return;
  }
  body_->setCcdMotionThreshold(thinnestHalfExtent_);
  // Slightly smaller than the body's thinnest half: a half extent of 0.25 sweeps a sphere of
  // radius 0.225.
  body_->setCcdSweptSphereRadius(thinnestHalfExtent_ * 0.9f);
}

void Rigidbody::ApplyAll() {
  ApplyMass();
  ApplyDamping();
  ApplySleepThreshold();
  ApplyContinuous();
}

// Fields are written directly, past the setters and their clamps, so nothing reaches Bullet until
// ApplyAll at the end.
void Rigidbody::ReadFields(FieldReader& fields) {
  fields.Read("mass", mass_);
  fields.Read("drag", drag_);
  fields.Read("angularDrag", angularDrag_);
  fields.Read("useGravity", useGravity_);
  fields.Read("isKinematic", isKinematic_);
  fields.Read("detectCollisions", detectCollisions_);
  fields.Read("collisionDetectionMode", collisionDetection_);
  fields.Read("interpolation", interpolation_);
  fields.Read("solverIterations", solverIterations_);
  fields.Read("solverVelocityIterations", solverVelocityIterations_);
  fields.Read("sleepThreshold", sleepThreshold_);
  ApplyAll();
}

}  // namespace engine
