#pragma once
// What the autoplayer sees of the live scene each frame: the ball, how fast it goes forward and
// sideways, and which spots ahead it must not be in at the moment it gets there. Second-colour
// obstacles fail the run and invisible walls stop the ball; both are found with the physics
// world's own overlap queries, so their real shapes count. Moving ones are looked at where their
// motion (a slide, a turn, a fall) will have taken them by then.

#include <functional>
#include <optional>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {
class Collider;
class GameObject;
class PhysicsWorld;
}  // namespace engine

namespace gameplay {
class BallController;
class ObstacleController;
}  // namespace gameplay

namespace autoplay {

struct BallState {
  glm::vec3 position{0};
  glm::vec3 dragVelocity{0};
  float dragDampenTimer = 0;  // the drag halves each time this passes 0.04 s while the finger is down
  glm::vec2 pendingDrag{0};   // pointer movement in pixels not yet taken by a physics step
  float forwardSpeed = 0;  // the level's own speed plus the forward part of the drag
  float cameraFloorZ = 0;  // the ball is never behind this
};

// The ball of the running level and what the autoplayer reads of it; nothing before the level has one.
gameplay::BallController* FindBall();
std::optional<BallState> ReadBall();

class HazardMap {
 public:
  // Gathers the obstacles that can stop the ball from `fromZ` to `toZ`.
  void Gather(float fromZ, float toZ);
  // Whether a ball of `radius` at `point` touches one of them `seconds` from now.
  bool Blocked(const glm::vec3& point, float radius, float seconds) const;
  // Whether anything gathered lies near this stretch along z (cheap; Blocked is not).
  bool AnyNear(float z, float reach) const;

 private:
  struct Mover {
    gameplay::ObstacleController* obstacle = nullptr;
    float nearZ = 0, farZ = 0;  // how far along z it can reach
    // The point of the obstacle as it is now that will lie at `laterPoint` after `seconds`.
    std::function<glm::vec3(const glm::vec3& laterPoint, float seconds)> unmove;
  };
  static bool Stops(const gameplay::ObstacleController& obstacle);
  std::optional<Mover> MoverOf(gameplay::ObstacleController& obstacle) const;

  engine::PhysicsWorld* world_ = nullptr;
  uint32_t mask_ = 0;
  std::vector<Mover> movers_;
  std::vector<float> staticZs_;
};

}  // namespace autoplay
