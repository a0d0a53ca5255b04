/*
 * Counts what is worth a look in a pack and shows the number on a badge that appears and
 * disappears with it. Refresh does the work and sets itself up on first use, so it may run before
 * the first frame without that frame resetting the badge.
 */
#include "metagame/skins/SkinsNotificationController.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "metagame/skins/SkinsManager.h"
#include "metagame/skins/SkinsMenuPagesManager.h"
#include "ui/framework/panels/Ui.h"

int32_t SkinsNotificationController::GetNotificationCount(std::optional<std::string_view> pack) {
  SkinsManager* skins = SkinsManager::instance.Get();
  if (!skins) return 0;
  int32_t count = skins->GetNewUnplayedSkinCount(pack);
  SkinsMenuPagesManager* pages = SkinsMenuPagesManager::instance.Get();
  // Adds one however many skins are affordable: two new skins and five affordable ones give 3.
  if (pages && pages->IsAnySkinBuyable(pack)) ++count;
  return count;
}

void SkinsNotificationController::OnFirstFrame() {
  if (!initialized) Init();
}

void SkinsNotificationController::Init() {
  canvasGroup = gameObject().GetComponent<engine::CanvasGroup>();
  if (canvasGroup) canvasGroup->alpha = 0;
  showing = false;
  engine::GameObject* label = gameObject().Find("Text");
  text = label ? label->GetComponent<engine::Text>() : nullptr;
  // No count is ever -1, so the first one shown is always written to the text.
  cachedNewSkinCount = -1;
  initialized = true;
}

void SkinsNotificationController::Refresh(std::string_view packId, bool justOpened) {
  if (!initialized) Init();
  int32_t count = GetNotificationCount(packId);
  if (count >= 1 && !showing) {
    Ui::PlayAppearAnimation(transform());
    if (canvasGroup) canvasGroup->alpha = 1;
    showing = true;
  } else {
    if (count == 0 && showing) {
      Ui::PlayDisappearAnimation(transform());
      showing = false;
    }
    // On a fresh opening an empty badge is hidden at once.
    if (count == 0 && justOpened && canvasGroup) canvasGroup->alpha = 0;
  }
  if (showing && count != cachedNewSkinCount) {
    cachedNewSkinCount = count;
    if (text) text->text = std::to_string(count);
  }
}
