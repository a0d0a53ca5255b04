/*
 * Runs the end of a bonus level as timed routines. Showing the panel hides its pieces, stores the
 * gem count and then reveals the banner, the total and the two buttons one after another. A claim
 * goes through the rewarded ad's callback into a routine that pays the bonus, and both ways out
 * end in a restart of the game scene.
 */
#include "ui/game/menus/BonusWinMenu.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "kernel/events/EventManager.h"
#include "kernel/events/ProgressionEvents.h"
#include "progression/gems/GemManager.h"
#include "ui/framework/panels/Ui.h"
#include "ui/game/common/MenuServices.h"
#include "ui/game/common/MenuWidgets.h"
#include "ui/game/inventory/InventoryEffectsManager.h"

void BonusWinMenu::OnFirstFrame() {
  MenuWidgets::Bind(gameObject(), "ClaimButton", [this] { OnClaimPressed(); });
  MenuWidgets::Bind(gameObject(), "NoThanksButton", [this] { OnNoThanksPressed(); });
}

void BonusWinMenu::OnShow() {
  // Showing the panel again during a reveal would otherwise leave two sequences switching the same
  // widgets.
  StopAllRoutines();
  StartRoutine(BonusComplete());
}

engine::Routine BonusWinMenu::BonusComplete() {
  engine::GameObject& menu = gameObject();
  for (const char* path : {"Banner", "Banner/Texts", "ClaimButton", "NoThanksButton"})
    MenuWidgets::SetActive(menu, path, false);
  // The count is taken once per show and Claim pays from this stored value, so label and payout
  // agree. It is 0 without a gem manager.
  collectedGems = GemManager::instance ? GemManager::instance->GetCurrentLevelCollectedGemCount() : 0;
  MenuWidgets::SetText(menu, "CollectedGroup/GemGroup/Text", std::to_string(collectedGems));
  MenuWidgets::SetActive(menu, "CollectedGroup", false);
  co_await engine::WaitRealSeconds{0.5f};
  if (engine::CanvasGroup* banner = MenuWidgets::GroupAt(menu, "Banner")) {
    Ui::Show(*banner, false, true, 1);
    MenuWidgets::PopBanner(banner->gameObject(), 0.2f, {0, 0, 1});
  }
  // Runs alongside this routine: the texts appear after 0.5 s, 0.4 s before the collected group,
  // which waits 0.6 + 0.3 s.
  StartRoutine(BannerTexts());
  co_await engine::WaitRealSeconds{0.6f};
  co_await engine::WaitRealSeconds{0.3f};
  if (engine::CanvasGroup* collected = MenuWidgets::GroupAt(menu, "CollectedGroup")) Ui::Show(*collected, false, true, 1);
  co_await engine::WaitRealSeconds{0.5f};
  MenuWidgets::SetText(menu, "ClaimButton/Text", "CLAIM <size=80%>x</size>" + std::to_string(CLAIM_MULTIPLIER));
  if (engine::CanvasGroup* claim = MenuWidgets::GroupAt(menu, "ClaimButton")) Ui::Show(*claim, false, true, 1);
  co_await engine::WaitRealSeconds{3};
  if (engine::CanvasGroup* decline = MenuWidgets::GroupAt(menu, "NoThanksButton")) Ui::Show(*decline, true, false, 1);
}

engine::Routine BonusWinMenu::BannerTexts() {
  co_await engine::WaitRealSeconds{0.5f};
  if (engine::GameObject* texts = MenuWidgets::Child(gameObject(), "Banner/Texts")) {
    texts->SetActive(true);
    Ui::PlayAppearAnimation(texts->transform());
  }
}

void BonusWinMenu::OnClaimPressed() {
  engine::Handle<BonusWinMenu> self(this);
  // The callback may come after the panel is destroyed, so it holds a handle and drops the claim
  // if that is empty.
  MenuServices::ShowRewardedAd("bonus-level", [self] {
    if (self) self->StartRoutine(self->Claim());
  });
}

engine::Routine BonusWinMenu::Claim() {
  // One share is left out because the collected gems themselves are not paid again: 12 gems give 9
  // * 12 = 108 more.
  int32_t amount = (CLAIM_MULTIPLIER - 1) * collectedGems;
  EventManager::instance->Call(Events::Progression::AddGems(amount));
  MenuServices::Get().reportEarnedGems(amount, "BONUS_AD");
  if (InventoryEffectsManager::instance)
    InventoryEffectsManager::instance->AddGems(MenuWidgets::WorldPosition(gameObject(), "ClaimButton"), CLAIM_PARTICLES);
  // Hidden only after the particles have read the button's position; with both buttons inactive,
  // neither can be pressed during the 2.2 s before the restart.
  MenuWidgets::SetActive(gameObject(), "ClaimButton", false);
  MenuWidgets::SetActive(gameObject(), "NoThanksButton", false);
  co_await engine::WaitRealSeconds{2.2f};
  MenuServices::RestartGameScene();
}

void BonusWinMenu::OnNoThanksPressed() { MenuServices::RestartGameScene(); }
