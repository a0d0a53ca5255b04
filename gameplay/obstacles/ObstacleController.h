#pragma once
// Every obstacle of a level carries one. `Init` readies the body for the run (asleep until hit,
// drag, collision detection by size), puts the obstacle on its colour's physics layer and weighs
// how much knocking it is worth; a hard enough hit by a moving body then announces the
// disturbance for the praise and scores a point. The colour also decides the fail: touching a
// `SECOND` obstacle fails the run.

#include <cstdint>

#include <glm/glm.hpp>

#include "engine/physics/CollisionListener.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "gameplay/level/ObstacleType.h"

namespace engine {
class Rigidbody;
}

namespace gameplay {

class ObstacleController final : public engine::Component, public engine::CollisionListener {
  COMPONENT_TYPE(ObstacleController)

 public:
  using Type = ObstacleColor;

  // Bounds with every side at most this big are tiny: discrete detection never misses them badly.
  static constexpr float UNIMPORTANT_CONTINUOUS_BOUND_SIZE = 0.5f;
  // Real seconds after Init during which contacts count nothing (pieces settling at the start).
  static constexpr float DISTURBANCE_DELAY = 1;
  static constexpr float MIN_DISTURBING_RELATIVE_SPEED = 2;
  // A counted obstacle can count again once it has slowed below this.
  static constexpr float DISTURBED_REST_SPEED = 0.5f;
  static constexpr float LINEAR_DRAG = 0.5f;
  static constexpr float ANGULAR_DRAG = 0.05f;
  static constexpr int MESH_SOLVER_ITERATIONS = 6;
  static constexpr int MESH_SOLVER_VELOCITY_ITERATIONS = 2;

  // Called once by the level reader after every section of the file is read and the fields below
  // are set.
  void Init();
  // False only for the kind that must stay live out of view.
  bool CanDisableWhenOutOfView() const;
  // The praise weight of bounds of this size: the integer part of clamp(√volume, 1, 5).
  static int32_t DisturbanceValueFor(const glm::vec3& size);

  int32_t obstacleIndex = 0;
  ObstacleType obstacleType = ObstacleType::PRIMITIVE_SMALL_SPHERE;
  Type type = Type::FIRST;
  float weightMultiplier = 1;
  engine::Handle<engine::Rigidbody> rigidBody;
  bool disturbed = false;
  float startTime = 0;
  int32_t disturbanceValue = 1;

  void OnCollisionEnter(const engine::Collision& collision) override;
  std::unique_ptr<engine::Component> CopyFields() const override { return CopyAs(*this); }

 private:
  void CheckContinuous();
};

}  // namespace gameplay
