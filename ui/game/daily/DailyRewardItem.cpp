/*
 * Draws one cell of the reward calendar as claimed, claimable today or still to come, by comparing
 * its index with the number of claimed days. Init may run again on the same cell whenever the menu
 * refreshes, while OnSelected moves today's cell to the claimed look after a claim. A tap is
 * passed to the menu through the menu handle, which the menu sets before Init.
 */
#include "ui/game/daily/DailyRewardItem.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "metagame/daily/Daily.h"
#include "metagame/daily/DailyReward.h"
#include "ui/framework/animation/AnimatedUiElement.h"
#include "ui/game/common/MenuWidgets.h"
#include "ui/game/daily/DailyRewardMenu.h"

namespace {

// Indices start at 0, so index 0 reads "DAY 1".
std::string DayName(int32_t index) { return "DAY " + std::to_string(index + 1); }

}  // namespace

void DailyRewardItem::Init(int32_t dayIndex) {
  index = dayIndex;
  engine::GameObject& cell = gameObject();
  // Init runs at each opening and redraw; the flag keeps the click handler from being bound again.
  if (!bound_) {
    if (cell.GetComponent<engine::Button>()) MenuWidgets::Bind(cell, "", [this] { OnClick(); });
    bound_ = true;
  }
  dayText = MenuWidgets::TextAt(cell, "Day/Text");
  checkMark = MenuWidgets::Child(cell, "CheckMark");
  DailyReward* calendar = Daily::Reward();
  const int32_t claimed = calendar ? calendar->ClaimedRewardsCount() : 0;
  engine::GameObject* day = cell.Find("Day");
  auto* animated = cell.GetComponent<AnimatedUiElement>();
  // With 3 days claimed, cells 0 to 2 get the check mark, cell 3 becomes today's if the calendar
  // is ready, and later cells show only their day name.
  if (calendar && index == claimed && calendar->IsReady()) {
    MenuWidgets::SetActive(cell, "HaloMask", true);
    if (dayText) dayText->text = "TODAY";
    if (day) {
      // A shrink still running from OnSelected would pull the enlarged label back to 1.
      engine::Tween::KillAll(&day->transform());
      day->transform().SetLocalScale(glm::vec3(TODAY_SCALE));
    }
    MenuWidgets::SetActive(cell, "SelectedOutlines", true);
    if (animated) animated->SetImportance(AnimatedUiElement::Importance::HIGH);
  } else {
    MenuWidgets::SetActive(cell, "HaloMask", false);
    if (dayText) dayText->text = DayName(index);
  }
  if (checkMark) checkMark->SetActive(index < claimed);
  MenuWidgets::SetActive(cell, "Gem/Count", index >= claimed);
  if (cell.Find("SkinText")) MenuWidgets::SetActive(cell, "SkinText", index >= claimed);
}

void DailyRewardItem::OnSelected() {
  engine::GameObject& cell = gameObject();
  if (auto* animated = cell.GetComponent<AnimatedUiElement>()) animated->SetImportance(AnimatedUiElement::Importance::NORMAL);
  MenuWidgets::SetActive(cell, "SelectedOutlines", false);
  MenuWidgets::SetActive(cell, "HaloMask", false);
  if (dayText) dayText->text = DayName(index);
  if (engine::GameObject* day = cell.Find("Day")) {
    engine::Tween::KillAll(&day->transform());
    engine::Tween::Scale(day->transform(), 1, 0.1f).SetUpdate(engine::TimeMode::Unscaled);
  }
  if (checkMark) checkMark->SetActive(true);
  MenuWidgets::SetActive(cell, "Gem/Count", false);
  if (cell.Find("SkinText")) MenuWidgets::SetActive(cell, "SkinText", false);
}

void DailyRewardItem::OnClick() {
  DailyReward* calendar = Daily::Reward();
  // Only the first unclaimed cell reacts, and only while the calendar is ready.
  if (!calendar || index != calendar->ClaimedRewardsCount() || !calendar->IsReady()) return;
  if (menu) menu->OnClaimPressed();
}

glm::vec3 DailyRewardItem::GetGemPosition() const { return MenuWidgets::WorldPosition(gameObject(), "Gem/Icon"); }
