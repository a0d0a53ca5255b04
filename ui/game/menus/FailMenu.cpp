/*
 * Fills the fail panel from the fail event and decides whether a revive is offered. Listeners for
 * the start and revive events keep a use count, which OnShow checks together with the event's own
 * flag and the ad's readiness. If the offer stands, a routine shrinks the circle and withdraws the
 * offer when time is up. Pressing the ad button stops that countdown, and the revive is raised as
 * an event from the ad's callback, while declining and the back key share one restart path.
 */
#include "ui/game/menus/FailMenu.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "kernel/events/EventManager.h"
#include "progression/challenges/ChallengesManager.h"
#include "progression/levels/LevelManager.h"
#include "progression/score/ScoreManager.h"
#include "ui/framework/panels/Ui.h"
#include "ui/framework/panels/UiManagerBase.h"
#include "ui/game/common/LevelState.h"
#include "ui/game/common/MenuServices.h"
#include "ui/game/common/MenuWidgets.h"

namespace {
constexpr float SECOND_CHANCE_FADE = 0.3f;
}  // namespace

void FailMenu::OnFirstFrame() {
  EventManager& bus = *EventManager::instance;
  // The start event clears the count and each revive event adds one, so after two revives the test
  // against MAX_REVIVE_USE_COUNT fails until the next start.
  bus.AddListener<Events::Progression::Start>(this, [this] { reviveUseCount = 0; });
  bus.AddListener<Events::Progression::Revive>(this, [this] { ++reviveUseCount; });
  MenuWidgets::Bind(gameObject(), "DeclineButton", [this] { OnRestartPressed(); });
  if (engine::GameObject* chance = gameObject().Find("SecondChance"))
    MenuWidgets::Bind(*chance, "Button", [this] { OnAdButtonPressed(); });
}

// All three conditions must hold. OnShow asks once per show, so an ad that becomes ready later
// does not open the offer.
bool FailMenu::ShouldShowSecondChance(const Events::Progression::Fail& fail) const {
  return fail.canRevive && reviveUseCount < MAX_REVIVE_USE_COUNT && MenuServices::RewardedAdReady();
}

void FailMenu::OnShow(const UiData& data) {
  // The pointer form of any_cast gives null for a wrong type instead of throwing; the panel's
  // contents then stay untouched.
  const auto* fail = std::any_cast<Events::Progression::Fail>(&data);
  if (!fail) {
    engine::Log::Error("The fail menu's data must be the fail event", ToString());
    return;
  }
  engine::GameObject& menu = gameObject();
  challengeActive = LevelState::IsChallengeActive();
  MenuWidgets::SetActive(menu, "Banner/Texts", false);
  if (challengeActive) {
    MenuWidgets::SetText(menu, "Banner/Texts/Text", "Challenge\nFailed");
    MenuWidgets::SetText(menu, "Banner/Texts/LevelNumber",
                         std::to_string(ChallengesManager::instance->GetActiveChallengeNumber()));
    MenuWidgets::SetText(menu, "ProgressInfo", "");
  } else {
    MenuWidgets::SetText(menu, "Banner/Texts/Text", "Level\nFailed");
    MenuWidgets::SetText(menu, "Banner/Texts/LevelNumber",
                         std::to_string(LevelState::CommonLevelNumber()));
    // A fail at 0 % leaves the line empty, while 37 gives "37% Completed".
    MenuWidgets::SetText(menu, "ProgressInfo",
                         fail->progressPercent == 0 ? "" : std::to_string(fail->progressPercent) + "% Completed");
  }
  // Clears what an earlier show left running. A timeout started 4 s ago would otherwise close the
  // new offer after 6 s instead of 10.
  KillCircleAnimation();
  StopAllRoutines();
  if (engine::GameObject* banner = MenuWidgets::Child(menu, "Banner")) MenuWidgets::PopBanner(*banner, 0.25f);
  if (engine::GameObject* texts = MenuWidgets::Child(menu, "Banner/Texts")) {
    texts->SetActive(true);
    Ui::PlayAppearAnimation(texts->transform());
  }
  bool secondChance = ShouldShowSecondChance(*fail);
  if (engine::CanvasGroup* chance = MenuWidgets::GroupAt(menu, "SecondChance")) {
    // The timeout's fade has this group as its target. Left alive, it would go on pulling the
    // alpha set below down to 0.
    engine::Tween::KillAll(chance);
    chance->blocksRaycasts = secondChance;
    chance->interactable = secondChance;
    chance->alpha = secondChance ? 1.0f : 0.0f;
  }
  if (secondChance) StartRoutine(UpdateAdButtonTimeout());
  // Records count only outside challenges. The null test here also covers the use of ScoreManager
  // further down, which is reached only when record is true.
  bool record = !challengeActive && ScoreManager::instance && ScoreManager::instance->IsHighscore();
  MenuWidgets::SetActive(menu, "NewRecordTitle", record);
  MenuWidgets::SetActive(menu, "NewRecordScore", record);
  if (record) MenuWidgets::SetText(menu, "NewRecordScore", std::to_string(ScoreManager::instance->GetHighscore()));
  MenuWidgets::SetText(menu, "DeclineButton/Text", challengeActive ? "Tap to go home" : "Tap to restart");
}

// The circle is only the picture of the countdown; the wait below decides when the offer ends, so
// it still expires if the circle is missing. Both take SECOND_CHANCE_TIMEOUT in real time and so
// finish together.
engine::Routine FailMenu::UpdateAdButtonTimeout() {
  engine::GameObject* circleObject = MenuWidgets::Child(gameObject(), "SecondChance/HeartGroup/Circle");
  engine::Handle<engine::Image> circle = circleObject ? circleObject->GetComponent<engine::Image>() : nullptr;
  if (circle) {
    circle->fillAmount = 1;
    // The image may be destroyed before the ten seconds are over, so the getter and setter hold a
    // handle and test it on each call.
    circleTweener = engine::Tween::To<float>([circle] { return circle ? circle->fillAmount : 0.0f; },
                                             [circle](float amount) {
                                               if (circle) circle->fillAmount = amount;
                                             },
                                             0, SECOND_CHANCE_TIMEOUT)
                        .SetEase(engine::Ease::Linear)
                        .SetUpdate(engine::TimeMode::Unscaled)
                        .SetTarget(circle.Get())
                        .SetLink(&circle->gameObject());
  }
  co_await engine::WaitRealSeconds{SECOND_CHANCE_TIMEOUT};
  if (engine::CanvasGroup* chance = MenuWidgets::GroupAt(gameObject(), "SecondChance")) {
    // Input is cut off before the fade starts, so a press on the vanishing button cannot open an
    // ad.
    chance->blocksRaycasts = false;
    chance->interactable = false;
    engine::Handle<engine::CanvasGroup> group(chance);
    engine::Tween::To<float>([group] { return group ? group->alpha : 0.0f; },
                             [group](float alpha) {
                               if (group) group->alpha = alpha;
                             },
                             0, SECOND_CHANCE_FADE)
        .SetUpdate(engine::TimeMode::Unscaled)
        .SetTarget(chance)
        .SetLink(&chance->gameObject());
  }
}

void FailMenu::KillCircleAnimation() {
  if (circleTweener.IsActive()) circleTweener.Kill();
  circleTweener = {};
}

void FailMenu::OnAdButtonPressed() {
  const char* placement = LevelState::IsChallengeActive() ? "challenge-second-chance" : "second-chance";
  MenuServices::ShowRewardedAd(placement, [] { EventManager::instance->Call<Events::Progression::Revive>(); });
  // Without this the offer would run out while the ad is up. The revive callback captures nothing
  // from the panel, so it does not depend on this routine or on the panel itself.
  KillCircleAnimation();
  StopAllRoutines();
}

void FailMenu::OnRestartPressed() {
  MenuServices::RestartGameScene();
  // A common level needs only the restart. The challenge is looked up after the restart call, so
  // this relies on RestartGameScene leaving the active challenge in place until it returns.
  if (!LevelState::IsChallengeActive()) return;
  int32_t number = ChallengesManager::instance->GetActiveChallengeNumber();
  if (number != -1 && UiManagerBase::main) {
    // The span only views this local value, so it is valid just for the length of the Invoke call.
    // The number -1 stands for no challenge and is not passed on.
    UiData argument(number);
    UiManagerBase::main->Invoke("ShowChallengeAfterSceneLoad", std::span<const UiData>(&argument, 1));
  }
}

bool FailMenu::HandleBackButton() {
  OnRestartPressed();
  return true;
}
