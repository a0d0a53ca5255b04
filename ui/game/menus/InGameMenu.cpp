#include "ui/game/menus/InGameMenu.h"

#include "engine/host/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "kernel/events/EventManager.h"
#include "kernel/events/ProgressionEvents.h"
#include "kernel/messages/MessageManager.h"
#include "ui/framework/panels/Ui.h"
#include "ui/game/common/CommonUi.h"
#include "ui/game/common/MenuServices.h"
#include "ui/game/common/MenuWidgets.h"

namespace {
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
}

void InGameMenu::OnResetButtonPressed() {
  EventManager::instance->Call<Events::Progression::Restart>();
  MenuServices::RestartGameScene();
}

void InGameMenu::OnSkipButtonPressed() {
  if (!MessageManager::instance || !MessageManager::instance->AskBool("IsPlaying")) return;
  SetTimeScale(SKIP_TIME_SCALE);
  MenuServices::ShowRewardedAd(
      "skip-level",
      [] {
        SetTimeScale(1);
        EventManager::instance->Call<Events::Progression::SkipLevel>();
      },
      [] { SetTimeScale(1); });
}
