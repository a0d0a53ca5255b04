/*
 * The image's enabled flag and the label's active flag take opposite values from one argument, and
 * whichever part is missing is skipped.
 */
#include "ui/framework/widgets/AdIcon.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "kernel/app/App.h"

void AdIcon::OnFirstFrame() { SetIconActive(App::GetTargetStore() != AppStore::GOOGLE_PLAY); }

void AdIcon::SetIconActive(bool active) {
  if (auto* image = gameObject().GetComponent<engine::Image>()) image->SetEnabled(active);
  if (engine::GameObject* label = gameObject().Find("Text")) label->SetActive(!active);
}
