/*
 * Keeps one sector's won overlay in step with the wheel. Init sets it without animation from what
 * Roulette reports, and OnSelected plays the flash at the moment of winning, ending in the same
 * colour that Init sets.
 */
#include "ui/game/roulette/RoulettePart.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "metagame/roulette/Roulette.h"
#include "ui/game/common/MenuWidgets.h"

// Looks the child up on first use and keeps it; null when there is none, and callers then skip the
// overlay.
engine::Image* RoulettePart::Overlay() {
  if (!usedOverlay)
    if (engine::GameObject* child = MenuWidgets::Child(gameObject(), "UsedOverlay"))
      usedOverlay = child->GetComponent<engine::Image>();
  return usedOverlay.Get();
}

void RoulettePart::Init(int32_t sectorIndex) {
  index = sectorIndex;
  engine::Image* overlay = Overlay();
  if (!overlay) return;
  // A flash still running from an earlier win would go on writing the colour over the one set
  // here.
  engine::Tween::KillAll(overlay);
  bool won = Roulette::instance && !Roulette::instance->IsRewardAvailable(sectorIndex);
  overlay->color = WON_COLOR;
  overlay->gameObject().SetActive(won);
}

void RoulettePart::OnSelected() {
  engine::Image* overlay = Overlay();
  if (!overlay) return;
  engine::Tween::KillAll(overlay);
  overlay->gameObject().SetActive(true);
  overlay->color = {1, 1, 1, 0};
  engine::Handle<engine::Image> target(overlay);
  auto getter = [target] { return target ? target->color : glm::vec4(0); };
  auto setter = [target](glm::vec4 colour) { if (target) target->color = colour; };
  // White fades in over 0.05 s, holds for 0.1 s, then turns to WON_COLOR over 0.5 s, 0.65 s in
  // total. Both tweens have the overlay as target, so KillAll stops whichever is running.
  engine::Tween::To<glm::vec4>(getter, setter, glm::vec4(1), 0.05f)
      .SetEase(engine::Ease::Linear)
      .SetUpdate(engine::TimeMode::Unscaled)
      .SetTarget(overlay)
      .SetLink(engine::Handle<engine::GameObject>(&overlay->gameObject()))
      .OnComplete([getter, setter, target] {
        if (!target) return;
        engine::Tween::To<glm::vec4>(getter, setter, WON_COLOR, 0.5f)
            .SetDelay(0.1f)
            .SetEase(engine::Ease::Linear)
            .SetUpdate(engine::TimeMode::Unscaled)
            .SetTarget(target.Get())
            .SetLink(engine::Handle<engine::GameObject>(&target->gameObject()));
      });
}

glm::vec3 RoulettePart::GetGemPosition() const { return MenuWidgets::WorldPosition(gameObject(), "Gem/Icon"); }

