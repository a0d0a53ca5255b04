/*
 * Colours the gallery's elements at the first frame, then loops a pop-out and pop-in for as long
 * as the routine lives.
 */
#include "ui/framework/gallery/WidgetGallery.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "kernel/app/App.h"
#include "ui/framework/panels/Ui.h"
#include "ui/framework/widgets/ColoredUiElement.h"

void WidgetGallery::OnFirstFrame() {
  for (ColoredUiElement* element : gameObject().GetComponentsInChildren<ColoredUiElement>(true))
    element->SetColor(App::GetSignatureColor());
  StartRoutine(Replay());
}

engine::Routine WidgetGallery::Replay() {
  auto* group = gameObject().GetComponent<engine::CanvasGroup>();
  // Without a canvas group nothing is shown or replayed.
  if (!group) co_return;
  Ui::Show(*group, true);
  while (true) {
    co_await engine::WaitUnscaledSeconds{REPLAY_INTERVAL};
    Ui::PlayDisappearAnimation(transform());
    // AnimatedUiElement's pop-out takes 0.16 s, so such widgets stay hidden for about a third of a
    // second.
    co_await engine::WaitUnscaledSeconds{0.5f};
    Ui::PlayAppearAnimation(transform());
  }
}
