#pragma once
// A rigid body over Bullet's btRigidBody, with the conventions gameplay expects where Bullet's differ:
//  - Mass: a mass of 0 (or less) is still a dynamic body, of mass MIN_MASS; Bullet would make it static.
//    Static geometry is a collider without a body.
//  - Drag: velocity is scaled by 1 / (1 + drag × step) each step; Bullet's damping d scales it by
//    (1 − d)^seconds, so d is derived from drag at the fixed step (drag 0 is no damping).
//  - Sleep: the threshold is a mass-normalised kinetic energy E; Bullet compares linear and angular
//    speed, both with √(2E). The time a body must stay slow is one value for the world.
//  - Solver iterations: Bullet has one count for the whole world, which uses the highest count of
//    its bodies; the velocity count is kept for callers but Bullet has no separate pass for it.
//  - Continuous detection: every continuous mode uses Bullet's swept-sphere test, which clamps the
//    motion and adds speculative contacts; it starts once a step moves the body by half its
//    thinnest extent.
//  - Angular velocities are in radians per second.
// The body takes the solid colliders on its object and on descendants without a body of their own.

#include <memory>
#include <optional>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/Component.h"

class btCollisionShape;
class btCompoundShape;
class btRigidBody;

namespace engine {

class Collider;
class PhysicsWorld;

enum class ForceMode { Force = 0, Acceleration = 1, Impulse = 2, VelocityChange = 3 };
enum class CollisionDetectionMode { Discrete = 0, Continuous = 1, ContinuousDynamic = 2, ContinuousSpeculative = 3 };
enum class RigidbodyInterpolation { None = 0, Interpolate = 1 };

class Rigidbody final : public Component {
  COMPONENT_TYPE(Rigidbody)
 public:
  static constexpr float MIN_MASS = 1e-3f;  // the lightest mass the solver keeps stable

  Rigidbody();
  // A body of the other's settings, in no world.
  Rigidbody(const Rigidbody& other);
  ~Rigidbody() override;

  float mass() const { return mass_; }
  void SetMass(float mass);
  float drag() const { return drag_; }
  void SetDrag(float drag);
  float angularDrag() const { return angularDrag_; }
  void SetAngularDrag(float drag);
  bool useGravity() const { return useGravity_; }
  void SetUseGravity(bool use);
  bool isKinematic() const { return isKinematic_; }
  void SetKinematic(bool kinematic);
  // Off: the body still moves but touches nothing and is found by no query.
  bool detectCollisions() const { return detectCollisions_; }
  void SetDetectCollisions(bool detect);
  CollisionDetectionMode collisionDetectionMode() const { return collisionDetection_; }
  void SetCollisionDetectionMode(CollisionDetectionMode mode);
  // Interpolate: the transform shows the body between its last two steps, for smooth rendering.
  RigidbodyInterpolation interpolation() const { return interpolation_; }
  void SetInterpolation(RigidbodyInterpolation interpolation);
  int solverIterations() const { return solverIterations_; }
  void SetSolverIterations(int iterations);
  int solverVelocityIterations() const { return solverVelocityIterations_; }
  void SetSolverVelocityIterations(int iterations) { solverVelocityIterations_ = iterations; }
  float sleepThreshold() const { return sleepThreshold_; }
  void SetSleepThreshold(float energy);

  glm::vec3 velocity() const;
  void SetVelocity(const glm::vec3& velocity);
  glm::vec3 angularVelocity() const;
  void SetAngularVelocity(const glm::vec3& radiansPerSecond);

  // The body's pose in physics, which an interpolated transform trails.
  glm::vec3 position() const;
  glm::quat rotation() const;
  // Moves the body during the next step. A kinematic body sweeps there and pushes what it meets;
  // a dynamic body is placed there and its velocity still applies in that step.
  void MovePosition(const glm::vec3& position);
  void MoveRotation(const glm::quat& rotation);

  void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
  void AddTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);
  void AddForceAtPosition(const glm::vec3& force, const glm::vec3& position, ForceMode mode = ForceMode::Force);
  // A push away from `position` that falls off linearly to nothing at `radius` from the body's
  // centre; `upwardsModifier` lowers the apparent centre to lift the body. Nothing beyond radius.
  void AddExplosionForce(float force, const glm::vec3& position, float radius, float upwardsModifier = 0,
                         ForceMode mode = ForceMode::Force);

  void Sleep();
  void WakeUp();
  bool IsSleeping() const;

  // Solid colliders that make up the body's shape, in the order of the shape's children.
  const std::vector<Collider*>& colliders() const { return colliders_; }

  void ReadFields(FieldReader& fields) override;
  std::unique_ptr<Component> CopyFields() const override { return CopyAs(*this); }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;

  struct Pose {
    glm::vec3 position{0};
    glm::quat rotation{1, 0, 0, 0};
  };

  bool dynamic() const { return !isKinematic_; }
  void MakeBody();
  void ApplyMass();
  void ApplyDamping();
  void ApplyGravity();
  void ApplySleepThreshold();
  void ApplyContinuous();
  void ApplyAll();
  // Impulse-like modes act at once; forces wait for the step.
  glm::vec3 Scaled(const glm::vec3& value, ForceMode mode, bool angular) const;
  void Activate();

  float mass_ = 1;
  float drag_ = 0;
  float angularDrag_ = 0.05f;
  bool useGravity_ = true;
  bool isKinematic_ = false;
  bool detectCollisions_ = true;
  CollisionDetectionMode collisionDetection_ = CollisionDetectionMode::Discrete;
  RigidbodyInterpolation interpolation_ = RigidbodyInterpolation::None;
  int solverIterations_ = 0;  // 0 until the world gives its default
  int solverVelocityIterations_ = 1;
  float sleepThreshold_ = -1;  // negative until the world gives its default

  // State kept by the world.
  PhysicsWorld* world_ = nullptr;
  std::unique_ptr<btCollisionShape> emptyShape_;  // stands in while the body has no collider
  std::unique_ptr<btCompoundShape> compound_;
  std::unique_ptr<btRigidBody> body_;
  std::vector<Collider*> colliders_;
  bool shapeDirty_ = true;
  bool inWorld_ = false;
  uint64_t syncedVersion_ = UINT64_MAX;
  int syncedLayer_ = -1;
  std::optional<glm::vec3> moveTarget_;
  std::optional<glm::quat> rotateTarget_;
  bool movedThisStep_ = false;
  bool activeBeforeStep_ = false;
  bool shownSettled_ = false;  // the transform already shows the resting pose
  Pose previousPose_;
  Pose currentPose_;
  float thinnestHalfExtent_ = 0;
};

}  // namespace engine
