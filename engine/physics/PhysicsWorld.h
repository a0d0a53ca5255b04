#pragma once
// The physics world: an engine module over one Bullet world, stepped at the fixed step of game
// time (so slow motion slows physics), plus layer-filtered overlap and ray queries.
//
// Each step: bindings and shapes changed since the last step are built, scene transforms changed
// since then are pushed into Bullet, Bullet steps once, moved bodies are written back to their
// transforms (interpolated ones between their last two poses), then contact and trigger events are
// delivered. Queries push transforms first, so they see colliders placed in the same frame.
// A transform that game code sets is a teleport and always wins over the interpolated pose: frames
// without a step place such bodies at once, before showing the others between their poses.
//
// Static objects (colliders without a body) sleep, as Bullet's static bodies do: moving one does
// not wake a sleeping body that it touches.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/host/Engine.h"
#include "engine/physics/CollisionMatrix.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/PendingQueue.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/RaycastHit.h"

class btCollisionObject;
class btDiscreteDynamicsWorld;

namespace engine {

class Collider;
class Component;
class Rigidbody;

class PhysicsWorld final : public EngineModule {
 public:
  // Tags of Bullet objects (their user index): a collider's own object or a body.
  static constexpr int COLLIDER_OBJECT = 1;
  static constexpr int BODY_OBJECT = 2;
  static constexpr uint32_t ALL_LAYERS = CollisionMatrix::ALL_LAYERS;

  PhysicsWorld(Engine& engine, PhysicsSettings settings);
  ~PhysicsWorld() override;

  // Names the layers, adds the world to the engine and hooks it into the frame.
  static PhysicsWorld& Install(Engine& engine, PhysicsSettings settings);
  // The current engine's world, or null.
  static PhysicsWorld* Find();
  // Logged (once) when a collider or body is enabled in an engine without a world.
  static void ReportMissing(const Component& component);

  const PhysicsSettings& settings() const { return settings_; }
  glm::vec3 gravity() const { return settings_.gravity; }
  void SetGravity(const glm::vec3& gravity);
  const CollisionMatrix& collisionMatrix() const { return settings_.collisionMatrix; }
  void SetLayerCollision(int a, int b, bool collide);

  // One step of `seconds`; the frame hook runs it at the fixed step.
  void Step(float seconds);
  // Builds pending bindings and shapes and pushes changed transforms into Bullet.
  void SyncTransforms();

  // Colliders touching a sphere or an oriented box, on the layers of `layerMask`, each once.
  std::vector<Collider*> OverlapSphere(const glm::vec3& center, float radius, uint32_t layerMask = ALL_LAYERS,
                                       QueryTriggers triggers = QueryTriggers::Include,
                                       QueryState state = QueryState::Current);
  std::vector<Collider*> OverlapBox(const glm::vec3& center, const glm::vec3& halfExtents,
                                    const glm::quat& rotation = glm::quat(1, 0, 0, 0), uint32_t layerMask = ALL_LAYERS,
                                    QueryTriggers triggers = QueryTriggers::Include);
  // The nearest hit along `direction` within `maxDistance`; a ray starting inside a shape ignores it.
  std::optional<RaycastHit> Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                    uint32_t layerMask = ALL_LAYERS, QueryTriggers triggers = QueryTriggers::Include);

  // The collider a Bullet object and a compound child index stand for.
  static Collider* ColliderOf(const btCollisionObject* object, int childIndex);

  // Called by colliders and bodies as they come, go and change.
  void AddCollider(Collider& collider);
  void RemoveCollider(Collider& collider);
  void RebindCollider(Collider& collider);
  void ColliderShapeChanged(Collider& collider);
  void ColliderPoseChanged(Collider& collider);
  void AddBody(Rigidbody& body);
  void RemoveBody(Rigidbody& body);
  void BodyKindChanged(Rigidbody& body);
  void BodyFilterChanged(Rigidbody& body);
  void SolverIterationsChanged() { solverIterationsDirty_ = true; }

  btDiscreteDynamicsWorld& bullet();
  size_t bodyCount() const { return bodies_.size(); }
  size_t colliderCount() const { return colliders_.size(); }

 private:
  struct Bullet;
  struct ObjectPose {
    glm::vec3 position;
    glm::quat rotation;
  };

  // Bindings and building.
  Rigidbody* FindBody(const Collider& collider) const;
  void Bind(Collider& collider);
  void Unbind(Collider& collider);
  void RebindSubtree(Rigidbody& body);
  void ApplyPendingChanges();
  void BuildStandalone(Collider& collider);
  void RemoveStandalone(Collider& collider);
  void BuildBody(Rigidbody& body);
  void RemoveBodyObject(Rigidbody& body);
  bool EnsureShape(Collider& collider);
  void AddToWorld(btCollisionObject& object, int layer, bool collides);
  void RefreshFilter(btCollisionObject& object, int layer, bool collides);
  void UpdateSolverIterations();

  // Transforms.
  static ObjectPose ColliderPose(const Collider& collider);
  void PushCollider(Collider& collider);
  void PushBody(Rigidbody& body);
  // Places the body, its interpolation and its shown pose where game code set its transform.
  void Teleport(Rigidbody& body);
  void PushBodyChildren(Rigidbody& body);
  void PullBodies();
  void ShowInterpolated(float fraction);

  // Events.
  void DeliverEvents();
  void Deliver(const ContactTracker::Event& event, bool toA);

  Engine& engine_;
  PhysicsSettings settings_;
  std::unique_ptr<Bullet> bullet_;
  ContactTracker contacts_;
  std::vector<Collider*> colliders_;
  std::vector<Collider*> standalone_;  // colliders with their own Bullet object
  std::vector<Rigidbody*> bodies_;
  PendingQueue<Collider> pendingColliders_;
  PendingQueue<Rigidbody> pendingBodies_;
  bool solverIterationsDirty_ = true;
  int stepHook_ = 0;
  int inputHook_ = 0;
};

}  // namespace engine
