/*
 * Replaces whatever rotation runs on the chosen model with one endless tween in unscaled time;
 * without a target it only stops the old tween.
 */
#include "ui/game/chestroom/ChestRoomSpecialRewardController.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/scene/GameObject.h"

using engine::Ease;
using engine::RotateMode;
using engine::Tween;

void ChestRoomSpecialRewardController::Animate(ItemAnimation animation, std::string_view itemName) {
  tween.Kill();
  engine::GameObject* target = &gameObject();
  if (!itemName.empty()) {
    engine::GameObject* item = gameObject().Find(itemName);
    target = item ? item->Child(0) : nullptr;
  }
  if (!target) return;
  engine::Transform& t = target->transform();
  Tween::KillAll(&t);
  if (animation == ItemAnimation::SWAY) {
    // Starting 15 degrees back centres the 30 degree sweep: an upright model swings from -15 to
    // +15 and back, 3 s each way.
    t.SetLocalRotation(t.localRotation() * glm::angleAxis(glm::radians(-15.0f), glm::vec3(0, 1, 0)));
    tween = Tween::Rotate(t, {0, 30, 0}, 3, RotateMode::WorldAxisAdd).SetEase(Ease::InOutQuad).SetLoops(-1, engine::LoopType::Yoyo);
  } else if (animation == ItemAnimation::ROTATE) {
    // Linear easing keeps the speed even where one turn meets the next.
    tween = Tween::Rotate(t, {0, 360, 0}, 4, RotateMode::WorldAxisAdd).SetEase(Ease::Linear).SetLoops(-1);
  } else {
    return;
  }
  tween.SetUpdate(engine::TimeMode::Unscaled);
}
