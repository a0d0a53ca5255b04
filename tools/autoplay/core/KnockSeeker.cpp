#include "tools/autoplay/core/KnockSeeker.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "gameplay/obstacles/ObstacleController.h"
#include "gameplay/track/EnvironmentController.h"
#include "tools/autoplay/core/CoursePlanner.h"
#include "tools/autoplay/core/Pilot.h"

namespace autoplay {
namespace {

using gameplay::ObstacleController;

constexpr float NEAREST = 0.3f;      // a piece closer than this ahead is hit or missed already
constexpr float FURTHEST = 9;        // units ahead that are weighed
constexpr float LANE_HALF_WIDTH = 0.8f;  // the ball's radius and a little: pieces it strikes going by
constexpr float SIDE_SPEED = 9;      // units a second across that the aim counts on
constexpr float NEARNESS = 4;        // a piece this far ahead weighs half as much as one at the ball
constexpr float RESTING_SPEED = 0.5f;
// How hard the course is pulled to the lane per unit off it and row planned: far above the
// pilot's own mild pull, far below what a blocked cell costs.
constexpr float AIM_PULL = 0.5f;
// A lane this rich is a heap (a pyramid, a wall of cubes) worth striking fast: the harder the
// ball comes in, the more pieces fly hard enough into the others to count as well.
constexpr float RUSH_WORTH = 10;
constexpr float RUSH_SPEED = 11;  // units a second of forward drag asked for then: the ball's top speed
constexpr float HEAP_DEPTH = 2.5f;  // units ahead that count as being at a heap
constexpr float SWEEP_WORTH = 12;   // a heap worth sweeping
constexpr float SWEEP_TURN = 0.3f;  // this near the side it sweeps to, it turns back
// Forward drag while sweeping: slow enough to cross the heap more than once, fast enough that
// what it strikes flies into the rest.
constexpr float SWEEP_SPEED = 3;

bool Knockable(const ObstacleController& obstacle) {
  if (obstacle.type != ObstacleController::Type::FIRST || obstacle.disturbed) return false;
  if (!obstacle.gameObject().activeInHierarchy()) return false;
  const engine::Rigidbody* body = obstacle.rigidBody.Get();
  return body && !body->isKinematic() && glm::length(body->velocity()) < RESTING_SPEED;
}

}  // namespace

KnockSeeker::Heap KnockSeeker::HeapAhead(const BallState& ball) const {
  Heap heap{1e9f, -1e9f, 0};
  auto* environment = gameplay::EnvironmentController::instance.Get();
  if (!environment) return {};
  for (const engine::Handle<ObstacleController>& handle : environment->obstacles) {
    const ObstacleController* obstacle = handle.Get();
    if (!obstacle || !Knockable(*obstacle)) continue;
    glm::vec3 at = obstacle->transform().position();
    float ahead = at.z - ball.position.z;
    if (ahead < 0 || ahead > HEAP_DEPTH) continue;
    heap.minX = std::min(heap.minX, at.x);
    heap.maxX = std::max(heap.maxX, at.x);
    heap.worth += static_cast<float>(obstacle->disturbanceValue);
  }
  return heap.worth > 0 ? heap : Heap{};
}

KnockSeeker::Lane KnockSeeker::RichestLane(const BallState& ball) const {
  std::vector<float> worth(COLUMNS, 0);
  auto* environment = gameplay::EnvironmentController::instance.Get();
  if (!environment) return {};
  for (const engine::Handle<ObstacleController>& handle : environment->obstacles) {
    const ObstacleController* obstacle = handle.Get();
    if (!obstacle || !Knockable(*obstacle)) continue;
    glm::vec3 at = obstacle->transform().position();
    float ahead = at.z - ball.position.z;
    if (ahead < NEAREST || ahead > FURTHEST) continue;
    float reach = SIDE_SPEED * ahead / ball.forwardSpeed + LANE_HALF_WIDTH;
    float weight = static_cast<float>(obstacle->disturbanceValue) / (1 + ahead / NEARNESS);
    for (int column = 0; column < COLUMNS; ++column) {
      float x = ColumnX(column);
      if (std::abs(x - at.x) <= LANE_HALF_WIDTH && std::abs(x - ball.position.x) <= reach) worth[column] += weight;
    }
  }
  auto richest = std::max_element(worth.begin(), worth.end());
  return {ColumnX(static_cast<int>(richest - worth.begin())), *richest};
}

void KnockSeeker::Aim(const BallState& ball, Pilot& pilot) {
  if (Heap heap = HeapAhead(ball); heap.worth >= SWEEP_WORTH) {
    float middle = (heap.minX + heap.maxX) / 2;
    if (!sweepTo_ || std::abs(ball.position.x - *sweepTo_) < SWEEP_TURN || *sweepTo_ < heap.minX - SWEEP_TURN ||
        *sweepTo_ > heap.maxX + SWEEP_TURN)
      sweepTo_ = ball.position.x < middle ? heap.maxX : heap.minX;
    return pilot.AimAt(Pilot::Aim{*sweepTo_, AIM_PULL, SWEEP_SPEED});
  }
  sweepTo_.reset();
  Lane lane = RichestLane(ball);
  if (lane.worth <= 0) return pilot.AimAt(std::nullopt);
  pilot.AimAt(Pilot::Aim{lane.x, AIM_PULL, lane.worth >= RUSH_WORTH ? RUSH_SPEED : 0});
}

}  // namespace autoplay
