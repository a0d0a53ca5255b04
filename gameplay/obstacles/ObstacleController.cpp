/*
 * Prepares an obstacle's rigid body once and then turns contacts into events. Init finds the body,
 * settles its sleep and kinematic state and stamps startTime, while CheckContinuous works out
 * disturbanceValue from the drawn size. OnCollisionEnter relies on all three, and its disturbed
 * flag keeps one knock from being counted over and over.
 */
#include "gameplay/obstacles/ObstacleController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/physics/Collision.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "gameplay/run/GameManager.h"
#include "kernel/events/EventManager.h"
#include "kernel/events/GameEvents.h"
#include "kernel/events/ProgressionEvents.h"
#include "kernel/time/GameTime.h"
#include "kernel/utils/QSceneObject.h"

namespace gameplay {
namespace {

bool RunHasFailed() { return GameManager::instance && GameManager::instance->state == GameManager::State::FAILED; }

}  // namespace

void ObstacleController::Init() {
  rigidBody = gameObject().GetComponent<engine::Rigidbody>();
  // Returning here leaves rigidBody null, which is why OnCollisionEnter tests it before reading
  // the velocity.
  if (!rigidBody) {
    engine::Log::Error("An obstacle has no rigid body", gameObject().ToString());
    return;
  }
  if (obstacleType == ObstacleType::PRIMITIVE_MEDIUM_SPHERE_START_AWAKE)
    rigidBody->WakeUp();
  else
    rigidBody->Sleep();

  if (obstacleType == ObstacleType::PRIMITIVE_CUBE_FADED) {
    // An invisible wall that nothing pushes.
    if (auto* renderer = gameObject().GetComponent<engine::MeshRenderer>()) renderer->SetEnabled(false);
    rigidBody->SetKinematic(true);
    rigidBody->SetUseGravity(false);
  }
  // Has to follow the kinematic switch above, since CheckContinuous leaves kinematic bodies out of
  // continuous detection.
  CheckContinuous();
  Utils::QSceneObject::SetLayer(gameObject(), type == Type::FIRST ? "Obstacle1" : "Obstacle2", true);
  startTime = GameTime::RealTimeSinceStart();
}

void ObstacleController::CheckContinuous() {
  rigidBody->SetDrag(LINEAR_DRAG);
  rigidBody->SetAngularDrag(ANGULAR_DRAG);
  rigidBody->SetInterpolation(engine::RigidbodyInterpolation::Interpolate);
  if (gameObject().GetComponent<engine::MeshCollider>()) {
    rigidBody->SetSolverIterations(MESH_SOLVER_ITERATIONS);
    rigidBody->SetSolverVelocityIterations(MESH_SOLVER_VELOCITY_ITERATIONS);
  }
  auto* renderer = gameObject().GetComponent<engine::MeshRenderer>();
  // With no bounds to measure, the lowest weight is used, and mass and detection mode are left
  // alone.
  if (!renderer) {
    disturbanceValue = 1;
    return;
  }
  glm::vec3 size = renderer->bounds().size();
  disturbanceValue = DisturbanceValueFor(size);
  rigidBody->SetMass(weightMultiplier);

  bool tiny = size.x <= UNIMPORTANT_CONTINUOUS_BOUND_SIZE && size.y <= UNIMPORTANT_CONTINUOUS_BOUND_SIZE &&
              size.z <= UNIMPORTANT_CONTINUOUS_BOUND_SIZE;
  // A 3 x 0.2 x 3 plate is thin but not tiny and gets continuous detection; a 0.4 cube is tiny and
  // a 2 cube is not thin, so both keep the mode they had.
  bool thin = size.x < 1 || size.y < 1 || size.z < 1;
  if (!rigidBody->isKinematic() && !tiny && thin)
    rigidBody->SetCollisionDetectionMode(engine::CollisionDetectionMode::Continuous);
}

int32_t ObstacleController::DisturbanceValueFor(const glm::vec3& size) {
  // A 2 x 2 x 2 box has volume 8, whose root 2.83 is cut to 2; reaching 5 takes a volume of 25.
  float weight = std::sqrt(std::max(0.0f, size.x * size.y * size.z));
  return static_cast<int32_t>(std::clamp(weight, 1.0f, 5.0f));
}

bool ObstacleController::CanDisableWhenOutOfView() const {
  return obstacleType != ObstacleType::PRIMITIVE_MEDIUM_SPHERE_ENABLE_ON_OUT_OF_VIEW;
}

void ObstacleController::OnCollisionEnter(const engine::Collision& collision) {
  // The flag is cleared on a new contact, not by coming to rest, and that same contact can then
  // count if it passes the tests below.
  if (disturbed && rigidBody && glm::length(rigidBody->velocity()) < DISTURBED_REST_SPEED) disturbed = false;
  if (disturbed || GameTime::RealTimeSinceStart() - startTime < DISTURBANCE_DELAY) return;
  if (!collision.rigidbody) return;  // the track and the walls
  if (glm::length(collision.relativeVelocity) < MIN_DISTURBING_RELATIVE_SPEED) return;

  if (EventManager::instance) {
    EventManager::instance->Call(Events::Game::ObstacleDisturbed(disturbanceValue));
    // Knocks after a fail would carry score into the next level's start.
    if (!RunHasFailed()) EventManager::instance->Call(Events::Progression::AddScore(1));
  }
  disturbed = true;
}

}  // namespace gameplay
