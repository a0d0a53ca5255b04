#pragma once
// The panel shown while a common level is played with ads on: the skip-level button, offered when
// a rewarded video is ready at show time, and the restart button.
#include "ui/framework/panels/UiElement.h"

class InGameMenu final : public UiElement {
  COMPONENT_TYPE(InGameMenu)
 public:
  void OnShow() override;
  static bool CanShowSkipButton();
  // Raises the restart event and restarts the game scene.
  void OnResetButtonPressed();
  // The skip: only while playing; play nearly stands still while the video runs.
  void OnSkipButtonPressed();

 protected:
  void OnFirstFrame() override;
};

// The panel that marks a bonus level; the game's panel manager shows and hides it.
class BonusLevelGroup final : public UiElement {
  COMPONENT_TYPE(BonusLevelGroup)
};
