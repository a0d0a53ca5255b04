#pragma once
// The daily missions screen: the live series as four rows (three goals, then the special
// mission), a clock counting down to the next series and a reset-all button paid by a video.
// A due series is replaced when the screen opens or while it is shown; a paid reset animates
// the rows out, redraws them and in again, and keeps an unclaimed special row as it is.
#include <cstdint>
#include <map>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Handle.h"
#include "metagame/skins/RandomLockedSkins.h"
#include "ui/framework/panels/UiElement.h"

class DailyMissionItem;

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
}  // namespace engine

class DailyMissionsMenu final : public UiElement {
  COMPONENT_TYPE(DailyMissionsMenu)
 public:
  using SkinPrize = LockedSkinPick;

  static constexpr const char* RESET_PLACEMENT = "daily-missions-skip-all";
  static constexpr int32_t GEM_PARTICLES = 30;

  engine::Handle<engine::CanvasGroup> timeGroup, resetGroup;
  engine::Handle<engine::GameObject> items;
  engine::Handle<engine::Button> resetButton;
  // Only the special row ever has one.
  std::map<int32_t, SkinPrize> selectedSkinPrizes;
  std::vector<SkinPrize> availableSkinPrizes;
  bool resetting = false;

  void OnShow() override;
  void OnHide() override;
  bool HandleBackButton() override;
  void OnBackPressed();
  void OnResetPressed();
  // Pays a claimed row: the special row's skin prize, or the row's gems.
  void OnRewardClaimed(int32_t index);

  std::vector<DailyMissionItem*> Rows() const;

 private:
  void FindParts();
  void InitRows();
  void InitRewards(bool resetSpecial);
  engine::Routine UpdateClock();
  engine::Routine WaitForReady();
  engine::Routine ReshowMissions(bool ad);
  void ClearAnimations();

  bool reshowing_ = false;
  bool timerDue_ = false;
};
