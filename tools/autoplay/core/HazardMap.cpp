/*
 * Reads the ball from the running scene and answers whether a spot will be occupied at a later
 * moment. Gather has to run first: it picks the stopping obstacles in a stretch of z and splits
 * them into resting ones, kept as sorted z values, and movers, each with a function that undoes
 * its motion. Blocked leaves the physics world as it stands and shifts the query point back
 * instead, while AnyNear uses the gathered z values to rule out empty stretches. Times count from
 * the moment of the last gather.
 */
#include "tools/autoplay/core/HazardMap.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "engine/tween/Ease.h"
#include "gameplay/ball/BallController.h"
#include "gameplay/obstacles/ObstacleController.h"
#include "gameplay/track/EnvironmentController.h"
#include "gameplay/track/EnvironmentObject.h"
#include "gameplay/triggers/MovingObject.h"
#include "gameplay/triggers/RotatingObject.h"

namespace autoplay {
namespace {

using gameplay::ObstacleController;
using gameplay::ObstacleType;

constexpr float KNOCKED_SPEED = 0.3f;  // a second-colour piece moving faster is followed along its way
constexpr float DRIFT_HORIZON = 1;     // seconds a knocked piece is followed along its velocity
constexpr float MOVER_REACH = 4;       // how far along z a sliding or turning piece may reach
// A moving piece's contact reaches a little further than its shape, and its timing is foreseen, not known.
constexpr float MOVER_MARGIN = 0.2f;

// The share of its way a looping tween of `duration` has gone after `elapsed` seconds: 0 to 1 and
// back for back-and-forth loops, one more on every loop for incremental ones.
float LoopShare(float elapsed, float duration, engine::Ease ease, engine::LoopType loop, bool loops) {
  // Keeps the divisions below finite for a tween with no duration.
  duration = std::max(duration, 0.0001f);
  if (!loops) return engine::EvaluateEase(ease, std::clamp(elapsed / duration, 0.0f, 1.0f));
  float cycles = elapsed / duration;
  float whole = std::floor(cycles);
  float share = engine::EvaluateEase(ease, cycles - whole);
  // With a linear ease at 1.25 durations, whole is 1 and share is 0.25: a yoyo is on its way back
  // at 0.75, an incremental loop stands at 1.25 and a restarting one at 0.25.
  switch (loop) {
    case engine::LoopType::Yoyo: return static_cast<int64_t>(whole) % 2 == 0 ? share : 1 - share;
    case engine::LoopType::Incremental: return whole + share;
    case engine::LoopType::Restart: return share;
  }
  return share;
}

}  // namespace

gameplay::BallController* FindBall() {
  engine::GameObject* environment = gameplay::FindEnvironmentObject();
  return environment ? environment->GetComponentInChildren<gameplay::BallController>(true) : nullptr;
}

std::optional<BallState> ReadBall() {
  gameplay::BallController* ball = FindBall();
  engine::Rigidbody* body = ball ? ball->rigidBody.Get() : nullptr;
  if (!body) return std::nullopt;
  BallState state;
  state.position = body->position();
  state.dragVelocity = ball->GetDragVelocity();
  state.dragDampenTimer = ball->dragDampenTimer;
  for (const glm::vec2& delta : ball->dragQueue) state.pendingDrag += delta;
  // The minimum keeps the speed positive even when backward drag cancels the level's own, since
  // the planning code divides by it to turn distance into time.
  state.forwardSpeed = std::max(ball->baseSpeed.z + state.dragVelocity.z, 0.5f);
  // Without a camera the floor lies so far back that it does not hold back braking.
  state.cameraFloorZ = -1e9f;
  if (auto* environment = gameplay::EnvironmentController::instance.Get(); environment && environment->cam)
    state.cameraFloorZ = environment->cam->transform().position().z + gameplay::BallController::CAMERA_FLOOR_DISTANCE;
  return state;
}

bool HazardMap::Stops(const ObstacleController& obstacle) {
  return obstacle.type == ObstacleController::Type::SECOND || obstacle.obstacleType == ObstacleType::PRIMITIVE_CUBE_FADED;
}

// Tries the causes of motion in order: a running slide, a running turn, then plain velocity. The
// first that applies decides alone, and an obstacle with none of them yields nothing, which makes
// Gather file it as static. The slide and turn functions read their easing through the component
// pointers, so they may be called only while those components exist.
std::optional<HazardMap::Mover> HazardMap::MoverOf(ObstacleController& obstacle) const {
  engine::GameObject& object = obstacle.gameObject();
  Mover mover;
  mover.obstacle = &obstacle;
  glm::vec3 at = obstacle.transform().position();
  mover.nearZ = at.z - MOVER_REACH;
  mover.farZ = at.z + MOVER_REACH;
  if (auto* slide = object.GetComponent<gameplay::MovingObject>();
      slide && slide->started && !slide->finished && slide->tweener.IsActive()) {
    glm::vec3 offset = slide->movement;
    // The zero w applies the parent's rotation and scale but not its position, because the
    // movement is a displacement and not a point.
    if (engine::Transform* parent = obstacle.transform().parent())
      offset = glm::vec3(parent->localToWorld() * glm::vec4(slide->movement, 0));
    float elapsed = slide->tweener.Elapsed();
    float duration = slide->duration;
    auto share = [=](float seconds) {
      return LoopShare(elapsed + seconds, duration, slide->ease, engine::LoopType::Yoyo, slide->oscillate);
    };
    float now = share(0);
    // Takes off only the part of the slide still to come. With an offset of 2 along x and a share
    // going from 0.25 to 0.75, a later x of 3 maps back to 2.
    mover.unmove = [=](const glm::vec3& later, float seconds) { return later - offset * (share(seconds) - now); };
    return mover;
  }
  if (auto* turn = object.GetComponent<gameplay::RotatingObject>();
      turn && !turn->finished && turn->tweener.IsActive() && glm::length(turn->rotationChange) > 0) {
    glm::vec3 change = glm::radians(turn->rotationChange);
    float angle = glm::length(change);
    // The change is taken as a rotation vector, its direction the axis and its length the angle.
    // The length test above keeps this from dividing by zero.
    glm::vec3 axis = change / angle;
    glm::vec3 pivot = turn->rigidBody ? turn->rigidBody->position() : at;
    float elapsed = turn->tweener.Elapsed();
    float duration = turn->duration;
    auto share = [=](float seconds) {
      return LoopShare(elapsed + seconds, duration, turn->easeType, turn->loopType, turn->doLoop);
    };
    float now = share(0);
    mover.unmove = [=](const glm::vec3& later, float seconds) {
      // Turns the point backwards about the pivot: for a 90 degree turn whose share goes from 0.5
      // to 1, by -45 degrees.
      glm::quat back = glm::angleAxis(-angle * (share(seconds) - now), axis);
      return pivot + back * (later - pivot);
    };
    return mover;
  }
  if (engine::Rigidbody* body = obstacle.rigidBody.Get()) {
    glm::vec3 velocity = body->velocity();
    if (glm::length(velocity) > KNOCKED_SPEED) {
      mover.unmove = [=](const glm::vec3& later, float seconds) {
        // The shift stops growing at the horizon, so a piece moving 2 units a second is shifted 2
        // units even for a look 3 seconds ahead.
        return later - velocity * std::min(seconds, DRIFT_HORIZON);
      };
      return mover;
    }
  }
  return std::nullopt;
}

void HazardMap::Gather(float fromZ, float toZ) {
  world_ = engine::PhysicsWorld::Find();
  mask_ = engine::Layers::Mask({"Obstacle1", "Obstacle2"});
  movers_.clear();
  staticZs_.clear();
  auto* environment = gameplay::EnvironmentController::instance.Get();
  if (!environment) return;
  for (const engine::Handle<ObstacleController>& handle : environment->obstacles) {
    ObstacleController* obstacle = handle.Get();
    if (!obstacle || !obstacle->gameObject().activeInHierarchy() || !Stops(*obstacle)) continue;
    float z = obstacle->transform().position().z;
    // Widened at both ends, so that a piece centred outside the stretch but able to reach into it
    // is kept.
    if (z < fromZ - MOVER_REACH || z > toZ + MOVER_REACH) continue;
    if (std::optional<Mover> mover = MoverOf(*obstacle))
      movers_.push_back(std::move(*mover));
    else
      staticZs_.push_back(z);
  }
  // AnyNear's binary search needs this order.
  std::sort(staticZs_.begin(), staticZs_.end());
}

// Static obstacles count by their origin's z alone, so `reach` has to cover their size as well as
// the ball's.
bool HazardMap::AnyNear(float z, float reach) const {
  auto first = std::lower_bound(staticZs_.begin(), staticZs_.end(), z - reach);
  if (first != staticZs_.end() && *first <= z + reach) return true;
  return std::any_of(movers_.begin(), movers_.end(),
                     [&](const Mover& m) { return z + reach >= m.nearZ && z - reach <= m.farZ; });
}

bool HazardMap::Blocked(const glm::vec3& point, float radius, float seconds) const {
  if (!world_) return false;
  // The world holds movers where they were at the last step, so a direct hit on one says nothing
  // about later. The first pass skips them and leaves them to the loop below.
  auto isMover = [&](const ObstacleController* obstacle) {
    return std::any_of(movers_.begin(), movers_.end(), [&](const Mover& m) { return m.obstacle == obstacle; });
  };
  for (engine::Collider* collider : world_->OverlapSphere(point, radius, mask_, engine::QueryTriggers::Ignore, engine::QueryState::LastStep)) {
    auto* obstacle = collider->gameObject().GetComponentInParent<ObstacleController>();
    if (obstacle && Stops(*obstacle) && !isMover(obstacle)) return true;
  }
  for (const Mover& mover : movers_) {
    if (point.z + radius < mover.nearZ || point.z - radius > mover.farZ) continue;
    // Only a hit on this same mover counts, because the shifted point is meaningless for other
    // obstacles.
    for (engine::Collider* collider :
         world_->OverlapSphere(mover.unmove(point, seconds), radius + MOVER_MARGIN, mask_, engine::QueryTriggers::Ignore,
                               engine::QueryState::LastStep))
      if (collider->gameObject().GetComponentInParent<ObstacleController>() == mover.obstacle) return true;
  }
  return false;
}

}  // namespace autoplay
