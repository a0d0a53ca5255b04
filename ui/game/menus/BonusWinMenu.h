#pragma once
// The panel that ends a bonus level: the gems collected, and a video that pays them nine times
// more (ten in all) with 75 gem particles; declining restarts the game scene.
#include <cstdint>

#include "engine/routine/Routine.h"
#include "ui/framework/panels/UiElement.h"

class BonusWinMenu final : public UiElement {
  COMPONENT_TYPE(BonusWinMenu)
 public:
  static constexpr int32_t CLAIM_MULTIPLIER = 10;
  static constexpr int CLAIM_PARTICLES = 75;

  int32_t collectedGems = 0;

  void OnShow() override;
  void OnClaimPressed();
  void OnNoThanksPressed();

 protected:
  void OnFirstFrame() override;

 private:
  engine::Routine BonusComplete();
  engine::Routine BannerTexts();
  engine::Routine Claim();
};
