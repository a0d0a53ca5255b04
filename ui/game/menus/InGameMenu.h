#pragma once
// The panel shown while a common level is played with ads on: the skip-level button, offered when
// a rewarded video is ready at show time, the restart button, and the drawn on-screen joystick,
// which fades in while the finger is down and follows its origin and knob.
#include "engine/scene/Handle.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/panels/UiElement.h"

class InGameMenu final : public UiElement {
  COMPONENT_TYPE(InGameMenu)
 public:
  static constexpr float JOYSTICK_FADE_DURATION = 0.1f;

  void OnShow() override;
  static bool CanShowSkipButton();
  // Raises the restart event and restarts the game scene.
  void OnResetButtonPressed();
  // The skip: only while playing; play nearly stands still while the video runs.
  void OnSkipButtonPressed();

 protected:
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  void FindJoystick();
  void UpdateJoystick();
  // A screen point in pixels as a position in the panel's own rect, from its lower-left corner.
  glm::vec2 CanvasPosition(glm::vec2 screen);

  bool joystickFound_ = false;
  engine::Handle<engine::CanvasGroup> joystick;
  engine::Handle<engine::RectTransform> joystickBackground, joystickHandle;
};

// The panel that marks a bonus level; the game's panel manager shows and hides it.
class BonusLevelGroup final : public UiElement {
  COMPONENT_TYPE(BonusLevelGroup)
};
