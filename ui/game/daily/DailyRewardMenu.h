#pragma once
// The daily reward screen: a cell per configured day, a claim button and a clock counting down
// to the next day. Gem days fly their gems to the counter; skin days unlock and wear a locked
// skin drawn with a fixed seed, configured prioritized skins first. A claim and what it pays are
// written as one unit; the screen closes itself two seconds after a claim.
#include <cstdint>
#include <map>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Handle.h"
#include "metagame/skins/RandomLockedSkins.h"
#include "ui/framework/panels/UiElement.h"

class DailyRewardItem;

namespace engine {
class CanvasGroup;
class GameObject;
}  // namespace engine

class DailyRewardMenu final : public UiElement {
  COMPONENT_TYPE(DailyRewardMenu)
 public:
  using SkinPrize = LockedSkinPick;

  static constexpr float HIDE_DELAY = 2;
  static constexpr float REDRAW_DELAY = 0.4f;

  engine::Handle<engine::CanvasGroup> claimButton, timeGroup;
  engine::Handle<engine::GameObject> items;
  // The instant the clock counts down to, and the next time handed to the calendar at a claim.
  int64_t nextTime = 0;
  std::map<int32_t, SkinPrize> selectedSkinPrizes;
  std::vector<SkinPrize> availableSkinPrizes;

  void OnShow() override;
  void OnHide() override;
  // Claims today's cell; only while it is claimable and a configured day is left.
  void OnClaimPressed();
  void Hide();
  void OnBackPressed() { Hide(); }

  std::vector<DailyRewardItem*> Cells() const;

 private:
  void SetNextTime();
  void InitElements();
  void InitParts();
  void InitRewards();
  void SetClaimButton(bool active);
  bool DayLeft() const;
  engine::Routine HideAfterDelay();
  engine::Routine UpdateClock();
  engine::Routine WaitForReady();

  bool prizesDrawn_ = false;
};
