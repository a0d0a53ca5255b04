/*
 * Prepares the in-game buttons and draws the joystick from the input state. Each show decides on
 * the buttons, and the first one also looks up and sizes the joystick's parts; from then on every
 * frame copies QJoystick's state to them. A skip slows the engine clock before the ad opens, and
 * both ad callbacks set it back to 1.
 */
#include "ui/game/menus/InGameMenu.h"

#include "engine/host/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/window/Screen.h"
#include "kernel/events/EventManager.h"
#include "kernel/events/ProgressionEvents.h"
#include "kernel/input/QJoystick.h"
#include "kernel/time/GameTime.h"
#include "kernel/messages/MessageManager.h"
#include "ui/framework/panels/Ui.h"
#include "ui/game/common/CommonUi.h"
#include "ui/game/common/MenuServices.h"
#include "ui/game/common/MenuWidgets.h"

namespace {
// At this scale one real second moves game time on by a millisecond.
constexpr float SKIP_TIME_SCALE = 0.001f;
void SetTimeScale(float scale) { engine::Engine::Get().clock().SetTimeScale(scale); }
}  // namespace

void InGameMenu::OnFirstFrame() {
  MenuWidgets::Bind(gameObject(), "RestartButton", [this] { OnResetButtonPressed(); });
  MenuWidgets::Bind(gameObject(), "SkipButton", [this] { OnSkipButtonPressed(); });
}

bool InGameMenu::CanShowSkipButton() {
  return CommonUi::Current().showSkipLevelButton && MenuServices::RewardedAdReady();
}

void InGameMenu::OnShow() {
  if (engine::CanvasGroup* skip = MenuWidgets::GroupAt(gameObject(), "SkipButton")) {
    if (CanShowSkipButton())
      Ui::MakeVisible(*skip);
    else
      Ui::MakeInvisible(*skip);
  }
  if (!CommonUi::Current().showRestartButton) MenuWidgets::SetActive(gameObject(), "RestartButton", false);
  if (!joystickFound_) FindJoystick();
}

void InGameMenu::FindJoystick() {
  // Set before the lookup, so a panel without a complete joystick is searched only once; OnFrame
  // then skips it because a handle is empty.
  joystickFound_ = true;
  joystick = MenuWidgets::GroupAt(gameObject(), "Joystick");
  engine::GameObject* background = MenuWidgets::Child(gameObject(), "Joystick/Background");
  engine::GameObject* handle = MenuWidgets::Child(gameObject(), "Joystick/Handle");
  if (!joystick || !background || !handle) return;
  joystickBackground = &engine::RectTransform::Of(*background);
  joystickHandle = &engine::RectTransform::Of(*handle);
  // Sizes are taken from the radius once: a radius of 100 gives a background of 350 and a handle
  // of 150.
  joystickBackground->sizeDelta = glm::vec2(3.5f * QJoystick::Radius());
  joystickHandle->sizeDelta = glm::vec2(1.5f * QJoystick::Radius());
}

void InGameMenu::OnFrame() {
  if (joystick && joystickBackground && joystickHandle) UpdateJoystick();
}

void InGameMenu::UpdateJoystick() {
  engine::GameObject& object = joystick->gameObject();
  if (!QJoystick::Enabled()) {
    if (object.activeSelf()) object.SetActive(false);
    return;
  }
  if (!object.activeSelf()) {
    object.SetActive(true);
    // Starts from transparent, so a joystick enabled again fades in instead of popping up with its
    // old alpha.
    joystick->alpha = 0;
  }
  float target = QJoystick::Alpha();
  // Scaling by the target makes a full fade last 0.1 s whatever the target is: at 0.5 with 0.02 s
  // frames the step is 0.1, which takes five frames.
  float step = GameTime::UnscaledDeltaTime() / JOYSTICK_FADE_DURATION * target;
  bool held = QJoystick::Visible() && QJoystick::Down();
  float alpha = joystick->alpha;
  if (held && alpha < target)
    alpha += step;
  else if (!held && alpha > 0)
    alpha -= step;
  joystick->alpha = glm::clamp(alpha, 0.0f, target);
  // Positions follow only while the finger is down, so the joystick fades out where it was
  // released.
  if (joystick->alpha != 0 && QJoystick::Down()) {
    joystickBackground->anchoredPosition = CanvasPosition(QJoystick::StartPosition());
    joystickHandle->anchoredPosition = CanvasPosition(QJoystick::EndPosition());
  }
}

// Scales by the ratio of panel to screen: with a panel 1080 wide on a 540 pixel screen, x = 270
// becomes 540.
glm::vec2 InGameMenu::CanvasPosition(glm::vec2 screen) {
  engine::UiRect own = engine::RectTransform::Of(gameObject()).rect();
  return {own.width * screen.x / static_cast<float>(engine::Screen::width()),
          own.height * screen.y / static_cast<float>(engine::Screen::height())};
}

void InGameMenu::OnResetButtonPressed() {
  EventManager::instance->Call<Events::Progression::Restart>();
  MenuServices::RestartGameScene();
}

void InGameMenu::OnSkipButtonPressed() {
  if (!MessageManager::instance || !MessageManager::instance->AskBool("IsPlaying")) return;
  // Lowered before the ad call, so a callback that runs at once still leaves the scale at 1.
  SetTimeScale(SKIP_TIME_SCALE);
  MenuServices::ShowRewardedAd(
      "skip-level",
      [] {
        // Restored before the event, so the skip's listeners already run at normal speed.
        SetTimeScale(1);
        EventManager::instance->Call<Events::Progression::SkipLevel>();
      },
      [] { SetTimeScale(1); });
}
