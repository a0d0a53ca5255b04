/*
 * Starts an endless tween on the clock's hand at construction; afterwards only the countdown text
 * is written.
 */
#include "ui/game/daily/DailyClock.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "ui/game/common/MenuWidgets.h"

namespace {

constexpr float ELASTIC_AMPLITUDE = 1.075f;

}  // namespace

DailyClock::DailyClock(engine::GameObject& time) {
  if (engine::GameObject* hand = MenuWidgets::Child(time, "Clock/Hand")) {
    engine::Transform& transform = hand->transform();
    engine::Tween::KillAll(&transform);
    transform.SetLocalRotation(glm::quat(1, 0, 0, 0));
    // Each one-second loop adds another -90 degrees to where the last one ended, so four loops
    // make a full turn. Unscaled time keeps the hand going while game time is stopped.
    engine::Tween::LocalRotate(transform, glm::vec3(0, 0, -90), 1, engine::RotateMode::LocalAxisAdd)
        .SetEase(engine::Ease::OutElastic, ELASTIC_AMPLITUDE)
        .SetLoops(-1, engine::LoopType::Incremental)
        .SetUpdate(engine::TimeMode::Unscaled);
  }
  text_ = MenuWidgets::TextAt(time, "Text");
  if (text_) text_->color = glm::vec4(1);
}

void DailyClock::Show(std::string text) {
  // The label may have been missing at construction; the call then does nothing.
  if (!text_) return;
  text_->text = std::move(text);
  text_->color = glm::vec4(1);
}
