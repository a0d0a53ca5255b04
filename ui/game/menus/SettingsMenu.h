#pragma once
// The settings panel: sound, vibration and notification switches that write the player's
// preferences, a close button and background, and a developer button that opens the console's
// log window after a few presses.
#include <cstdint>

#include "engine/routine/Routine.h"
#include "engine/scene/Handle.h"
#include "ui/framework/panels/UiElement.h"

class ToggleButton;

class SettingsMenu final : public UiElement {
  COMPONENT_TYPE(SettingsMenu)
 public:
  static constexpr int32_t CONSOLE_BUTTON_PRESSES = 5;
  static constexpr float VIBRATION_SAMPLE_DELAY = 0.1f;
  static constexpr float RESCHEDULE_DELAY = 0.2f;

  engine::Handle<ToggleButton> soundButton, vibrationButton, notificationsButton;
  int32_t consoleButtonPressCount = 0;

  void OnShow() override;
  bool HandleBackButton() override;

  void OnSoundButtonPressed();
  void OnVibrationButtonPressed();
  void OnNotificationsButtonPressed();
  void OnCloseClicked();
  void OnConsoleButtonPressed();

 protected:
  void OnFirstFrame() override;

 private:
  void FindSwitches();
  engine::Routine VibrationSample();
  engine::Routine Reschedule();
};
