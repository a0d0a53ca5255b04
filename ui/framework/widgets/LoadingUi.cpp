/*
 * The one-time setup stretches the root before the version label is placed inside it; without a
 * "Version" child it logs an error and stops there.
 */
#include "ui/framework/widgets/LoadingUi.h"

#include "engine/core/Log.h"
#include "engine/platform/BuildVersion.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/framework/safearea/SafeAreaUiElement.h"

void LoadingUi::OnFirstFrame() {
  engine::RectTransform::Of(gameObject()).StretchToParent();
  engine::GameObject* version = gameObject().Find("Version");
  if (!version) {
    engine::Log::Error("The loading screen has no child \"Version\"", ToString());
    return;
  }
  SafeAreaUiElement::AdjustRect(engine::RectTransform::Of(*version));
  if (auto* label = version->GetComponent<engine::Text>()) label->text = std::string(engine::BuildVersion());
  // Activated last, so the label appears with its text and position already set.
  version->SetActive(true);
}
