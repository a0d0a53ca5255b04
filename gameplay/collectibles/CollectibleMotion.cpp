/*
 * Runs the state machine behind a collectible's pull and pick-up. The owning component forwards
 * its trigger contacts, calls Follow every frame and starts its own collection when a contact
 * returns PICKED_UP. Reset has to come before each reuse, since nothing else leads back to
 * WAITING.
 */
#include "gameplay/collectibles/CollectibleMotion.h"

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Ease.h"

namespace gameplay {

void CollectibleMotion::Reset(engine::Collider* collider) {
  state = CollectibleState::WAITING;
  // Killed before the speed is cleared, or the tween would go on raising it.
  KillSpeedTween();
  ball = {};
  moveSpeed = 0;
  insidePickUpZone_ = false;
  if (collider) {
    collider->SetEnabled(true);
    collider->SetTrigger(false);
  }
}

void CollectibleMotion::KillSpeedTween() {
  if (moveSpeedTween) moveSpeedTween->Kill();
  moveSpeedTween.reset();
}

CollectibleMotion::Contact CollectibleMotion::OnTriggerEnter(engine::Collider& other, std::string_view pullTrigger,
                                                             engine::Collider* own, engine::GameObject& owner) {
  const std::string& name = other.gameObject().name();
  if (name == PICK_UP_TRIGGER) {
    // A collectible already COLLECTED fails this test, so touching the zone again can't count it
    // twice.
    if (state == CollectibleState::FOLLOWING) {
      state = CollectibleState::COLLECTED;
      return Contact::PICKED_UP;
    }
    insidePickUpZone_ = state == CollectibleState::WAITING;
    return Contact::IGNORED;
  }
  if (name != pullTrigger || state != CollectibleState::WAITING) return Contact::IGNORED;
  state = CollectibleState::FOLLOWING;
  // The trigger sits on a child object, and its parent is the one to fly to.
  ball = other.gameObject().parent();
  KillSpeedTween();
  moveSpeed = 0;
  // The tween's callbacks hold this object's address, so it must not move or go away while the
  // tween runs.
  moveSpeedTween = engine::Tween::To<float>([this] { return moveSpeed; }, [this](float speed) { moveSpeed = speed; },
                                            MAX_MOVING_SPEED, SPEED_RISE_SECONDS)
                       .SetEase(engine::Ease::InQuart)
                       .SetTarget(this)
                       .SetLink(engine::Handle<engine::GameObject>(&owner));
  // While it flies it passes through everything.
  if (own) own->SetTrigger(true);
  if (insidePickUpZone_) {
    state = CollectibleState::COLLECTED;
    return Contact::PICKED_UP;
  }
  return Contact::PULLED;
}

void CollectibleMotion::OnTriggerExit(engine::Collider& other) {
  if (other.gameObject().name() == PICK_UP_TRIGGER) insidePickUpZone_ = false;
}

void CollectibleMotion::Follow(engine::Transform& own, float deltaTime) const {
  if (state != CollectibleState::FOLLOWING || !ball) return;
  glm::vec3 target = ball->transform().position();
  glm::vec3 offset = target - own.position();
  float step = moveSpeed * deltaTime;
  float distance = glm::length(offset);
  // At speed 15 and a 0.02 s frame the step is 0.3, so a gap of 0.2 lands on the target instead of
  // overshooting. The zero test also prevents a division by zero when the step is 0 too.
  if (distance < step || distance <= 0)
    own.SetPosition(target);
  else
    own.SetPosition(own.position() + offset / distance * step);
}

}  // namespace gameplay
