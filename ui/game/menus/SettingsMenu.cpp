/*
 * Flips three stored preferences and answers each change. OnShow looks up the switches and sets
 * them from Preferences; a press then flips the stored value and acts on the new one with a click
 * sound, a delayed vibration or a delayed notification update. Without a Preferences instance the
 * switch handlers do nothing. The close button, the background and the back button all go through
 * the panel manager's HideSettingsMenu operation.
 */
#include "ui/game/menus/SettingsMenu.h"

#include "engine/scene/GameObject.h"
#include "kernel/console/ConsoleLogWindow.h"
#include "kernel/console/DebugConsole.h"
#include "kernel/preferences/Preferences.h"
#include "ui/framework/animation/ToggleButton.h"
#include "ui/framework/panels/UiManagerBase.h"
#include "ui/game/common/MenuServices.h"
#include "ui/game/common/MenuWidgets.h"

namespace {
Preferences* Prefs() { return Preferences::instance.Get(); }
void HideSettings() {
  if (UiManagerBase::main) UiManagerBase::main->Invoke("HideSettingsMenu");
}
}  // namespace

void SettingsMenu::OnFirstFrame() {
  MenuWidgets::Bind(gameObject(), "Panel/Sound/SoundButton", [this] { OnSoundButtonPressed(); });
  MenuWidgets::Bind(gameObject(), "Panel/Vibration/VibrationButton", [this] { OnVibrationButtonPressed(); });
  MenuWidgets::Bind(gameObject(), "Panel/Notifications/NotificationsButton", [this] { OnNotificationsButtonPressed(); });
  MenuWidgets::Bind(gameObject(), "Panel/CloseButton", [this] { OnCloseClicked(); });
  MenuWidgets::Bind(gameObject(), "Background", [this] { OnCloseClicked(); });
  MenuWidgets::Bind(gameObject(), "Panel/ConsoleButton", [this] { OnConsoleButtonPressed(); });
}

void SettingsMenu::FindSwitches() {
  // A missing object or component gives null, and OnShow then skips that switch alone.
  auto find = [this](std::string_view path) -> ToggleButton* {
    engine::GameObject* object = MenuWidgets::Child(gameObject(), path);
    return object ? object->GetComponent<ToggleButton>() : nullptr;
  };
  soundButton = find("Panel/Sound/SoundButton");
  vibrationButton = find("Panel/Vibration/VibrationButton");
  notificationsButton = find("Panel/Notifications/NotificationsButton");
}

void SettingsMenu::OnShow() {
  FindSwitches();
  Preferences* prefs = Prefs();
  if (!prefs) return;
  if (soundButton) soundButton->SetState(prefs->IsSoundOn());
  if (vibrationButton) vibrationButton->SetState(prefs->IsVibrationOn());
  if (notificationsButton) notificationsButton->SetState(prefs->AreNotificationsOn());
}

void SettingsMenu::OnSoundButtonPressed() {
  Preferences* prefs = Prefs();
  if (!prefs) return;
  prefs->SetSound(!prefs->IsSoundOn());
  // Read after the flip, so the click is played only when sound has just been turned on.
  if (prefs->IsSoundOn()) MenuServices::PlaySound("click");
}

void SettingsMenu::OnVibrationButtonPressed() {
  Preferences* prefs = Prefs();
  if (!prefs) return;
  prefs->SetVibration(!prefs->IsVibrationOn());
  if (prefs->IsVibrationOn()) StartRoutine(VibrationSample());
}

engine::Routine SettingsMenu::VibrationSample() {
  co_await engine::WaitSeconds{VIBRATION_SAMPLE_DELAY};
  // Asked again because vibration may have been switched off during the wait.
  if (Prefs() && Prefs()->IsVibrationOn()) MenuServices::Vibrate(MenuServices::Vibration::MEDIUM);
}

void SettingsMenu::OnNotificationsButtonPressed() {
  Preferences* prefs = Prefs();
  if (!prefs) return;
  prefs->SetNotifications(!prefs->AreNotificationsOn());
  // Restarts the wait on each press, so quick presses end in one notificationPreferenceChanged
  // call, 0.2 seconds after the last. It also cancels a vibration sample that is still waiting.
  StopAllRoutines();
  StartRoutine(Reschedule());
}

engine::Routine SettingsMenu::Reschedule() {
  co_await engine::WaitRealSeconds{RESCHEDULE_DELAY};
  MenuServices::Get().notificationPreferenceChanged();
}

void SettingsMenu::OnCloseClicked() { HideSettings(); }

bool SettingsMenu::HandleBackButton() {
  HideSettings();
  return true;
}

void SettingsMenu::OnConsoleButtonPressed() {
  ++consoleButtonPressCount;
  // The count is not reset on show, so presses one to four do nothing, and the fifth and each
  // later one opens the log window unless the debug console is visible.
  if (consoleButtonPressCount < CONSOLE_BUTTON_PRESSES || DebugConsole::IsVisible()) return;
  if (ConsoleLogWindow* window = ConsoleLogWindow::Current()) window->Open();
}
