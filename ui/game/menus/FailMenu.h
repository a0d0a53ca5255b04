#pragma once
// The panel of a failed level or challenge: how far the ball got, a new best score, and a second
// chance (a rewarded video after which the run goes on) open for 10 s behind a shrinking circle,
// at most twice per attempt. Declining, or the back key, restarts the game scene; after a failed
// challenge the challenges screen opens on it again.
#include <cstdint>

#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"
#include "kernel/events/ProgressionEvents.h"
#include "ui/framework/panels/UiElement.h"

class FailMenu final : public UiElement {
  COMPONENT_TYPE(FailMenu)
 public:
  static constexpr int32_t MAX_REVIVE_USE_COUNT = 2;
  static constexpr float SECOND_CHANCE_TIMEOUT = 10;

  int32_t reviveUseCount = 0;
  bool challengeActive = false;
  engine::Tween circleTweener;

  // `data`: the fail event.
  void OnShow(const UiData& data) override;
  bool HandleBackButton() override;
  bool OnShowRequiresData() override { return true; }

  void OnAdButtonPressed();
  void OnRestartPressed();
  bool ShouldShowSecondChance(const Events::Progression::Fail& fail) const;

 protected:
  void OnFirstFrame() override;

 private:
  void KillCircleAnimation();
  engine::Routine UpdateAdButtonTimeout();
};
