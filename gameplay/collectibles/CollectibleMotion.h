#pragma once
// What gems and keys share: lying on the track until the ball's pull sphere reaches them, then
// flying to the ball with a speed that rises to 15 units a second within 0.1 s, passing through
// everything, until the ball's pick-up zone takes them. A collectible is counted once: the
// pick-up is honoured only while it follows, and the state never goes back but by reuse.

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/scene/Handle.h"
#include "engine/tween/Tween.h"

namespace engine {
class Collider;
class GameObject;
class Transform;
}  // namespace engine

namespace gameplay {

enum class CollectibleState : int32_t { WAITING = 0, FOLLOWING = 1, COLLECTED = 2 };

class CollectibleMotion {
 public:
  static constexpr float MAX_MOVING_SPEED = 15;
  static constexpr float SPEED_RISE_SECONDS = 0.1f;
  static constexpr std::string_view PICK_UP_TRIGGER = "CollectibleTrigger";

  enum class Contact { IGNORED, PULLED, PICKED_UP };

  // Back to lying still: no target, no speed, a solid collider.
  void Reset(engine::Collider* collider);
  // A trigger contact of the collectible's collider, told apart by the other collider's name.
  Contact OnTriggerEnter(engine::Collider& other, std::string_view pullTrigger, engine::Collider* own,
                         engine::GameObject& owner);
  void OnTriggerExit(engine::Collider& other);
  // One frame of the flight towards the ball.
  void Follow(engine::Transform& own, float deltaTime) const;
  void KillSpeedTween();

  CollectibleState state = CollectibleState::WAITING;
  engine::Handle<engine::GameObject> ball;
  float moveSpeed = 0;
  std::optional<engine::Tween> moveSpeedTween;

 private:
  // The pick-up zone reached the collectible before the pull did (both in one step): the pull
  // then collects at once instead of waiting for a contact that has already begun.
  bool insidePickUpZone_ = false;
};

}  // namespace gameplay
