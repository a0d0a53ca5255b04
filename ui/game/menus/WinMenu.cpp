/*
 * Stages what follows a win in timed steps, using coroutines started by OnShow. One reveals the
 * banner texts and background; the other restarts the scene after a pause, for a challenge
 * finished before, or brings in the offers or the Next button. OnShow resets widgets and flags
 * first. Input reaches the routines through flags: nextButtonPressed ends the wait for Next, and
 * gameLostFocus decides how Instagram is opened.
 */
#include "ui/game/menus/WinMenu.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/input/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "kernel/app/App.h"
#include "kernel/console/DebugConsole.h"
#include "kernel/events/EventManager.h"
#include "progression/challenges/ChallengesManager.h"
#include "progression/levels/LevelManager.h"
#include "ui/framework/animation/AnimatedUiElement.h"
#include "ui/framework/panels/Ui.h"
#include "ui/framework/panels/UiManagerBase.h"
#include "ui/game/common/LevelState.h"
#include "ui/game/common/MenuServices.h"
#include "ui/game/common/MenuWidgets.h"
#include "ui/game/inventory/InventoryEffectsManager.h"

namespace {

void ShowWidget(engine::GameObject* object) {
  if (!object) return;
  // A widget with a CanvasGroup goes through Ui::Show; one without is activated by hand and then
  // animated.
  if (auto* group = object->GetComponent<engine::CanvasGroup>()) Ui::Show(*group, false, true, 1);
  else {
    object->SetActive(true);
    Ui::PlayAppearAnimation(object->transform());
  }
}

}  // namespace

void WinMenu::OnFirstFrame() {
  MenuWidgets::Bind(gameObject(), "NextButton", [this] { OnNextPressed(); });
  if (engine::GameObject* offer = gameObject().Find("ChestRoomOffer"))
    MenuWidgets::Bind(*offer, "Button", [this] { OnChestRoomButtonPressed(); });
  if (engine::GameObject* offer = gameObject().Find("InstagramOffer"))
    MenuWidgets::Bind(*offer, "Button", [this] { OnInstagramOfferAccepted(); });
  // The console command may be run after the menu is destroyed, so the callbacks capture a handle
  // and test it instead of capturing this.
  engine::Handle<WinMenu> self(this);
  DebugConsole::AddCommand(
      "show", "Shows the leaderboard in the win menu",
      [self] {
        if (!self || !Ui::IsActive(self->gameObject()) || self->group().alpha <= 0) {
          engine::Log::Warning("The leaderboard shows in the win menu: win a level first");
          return;
        }
        self->ShowLeaderboards();
      },
      "leaderboards");
  pauseListener_ = engine::Application::AddPauseListener([self](bool paused) {
    // Only the pause is recorded; returning to the game leaves the flag set for OpenInstagram to
    // read.
    if (self && paused) self->gameLostFocus = true;
  });
}

void WinMenu::OnDestroy() {
  if (pauseListener_ >= 0) engine::Application::RemoveListener(pauseListener_);
}

void WinMenu::OnShow(const UiData& data) {
  const auto* win = std::any_cast<Events::Progression::Win>(&data);
  if (!win) {
    engine::Log::Error("The win menu's data must be the win event", ToString());
    return;
  }
  // Routines of an earlier show must not go on to reveal widgets or restart the scene during this
  // one.
  StopAllRoutines();
  wasChallenge = LevelState::IsChallengeActive();
  engine::GameObject& menu = gameObject();
  MenuWidgets::SetActive(menu, "Banner/Texts", false);
  MenuWidgets::SetText(menu, "Banner/Texts/Text", wasChallenge ? "Challenge\nComplete" : "Level\nComplete");
  int32_t number = wasChallenge ? ChallengesManager::instance->GetActiveChallengeNumber()
                                : LevelState::CommonLevelNumber() - 1;
  MenuWidgets::SetText(menu, "Banner/Texts/LevelNumber", std::to_string(number));
  if (engine::GameObject* banner = MenuWidgets::Child(menu, "Banner")) MenuWidgets::PopBanner(*banner, 0.25f);
  StartRoutine(BannerTexts());
  MenuWidgets::SetActive(menu, "Perfect", false);
  wasPerfect = win->perfect;
  nextButtonPressed = false;
  if (engine::GameObject* next = MenuWidgets::Child(menu, "NextButton")) {
    next->SetActive(false);
    if (auto* button = next->GetComponent<engine::Button>()) button->interactable = true;
  }
  MenuWidgets::SetActive(menu, "ChestRoomOffer", false);
  // Offered only once the chest room has its screen: taking the offer would otherwise leave the
  // player on an empty screen.
  engine::GameObject* canvas = gameObject().parent();
  shouldShowChestRoom = MenuServices::Get().isChestAvailable() && canvas && canvas->Find("ChestRoomMenu");
  MenuWidgets::SetActive(menu, "InstagramOffer", false);
  MenuWidgets::SetActive(menu, "Leaderboards", false);
  // True only for a challenge won again, which gets no offers and no Next button, just the
  // restart.
  bool finishedBefore =
      wasChallenge && !ChallengesManager::instance->WasCurrentChallengeFinishedForFirstTime();
  StartRoutine(finishedBefore ? FinishedAgain() : ShowReward(*win));
}

engine::Routine WinMenu::BannerTexts() {
  engine::CanvasGroup* background = MenuWidgets::GroupAt(gameObject(), "Background");
  if (background) background->alpha = 0;
  // Times from the show: texts at 0.5 s, background fade from 0.7 s, Instagram offer at 0.8 s,
  // chest room offer or Next button at 0.9 s.
  co_await engine::WaitRealSeconds{0.5f};
  if (engine::GameObject* texts = MenuWidgets::Child(gameObject(), "Banner/Texts")) {
    texts->SetActive(true);
    Ui::PlayAppearAnimation(texts->transform());
  }
  co_await engine::WaitRealSeconds{0.2f};
  if (background) {
    background->alpha = 0;
    Ui::FadeIn(*background, 0.5f);
  }
}

engine::Routine WinMenu::FinishedAgain() {
  co_await engine::WaitRealSeconds{1.7f};
  MenuServices::RestartGameScene();
}

// The event is taken by value because the routine outlives OnShow, whose data need not exist after
// the first wait.
engine::Routine WinMenu::ShowReward(Events::Progression::Win win) {
  co_await engine::WaitRealSeconds{0.8f};
  if (!shouldShowChestRoom && !wasChallenge && MenuServices::Get().shouldShowInstagramOffer()) {
    MenuServices::Get().instagramOfferShown();
    ShowWidget(gameObject().Find("InstagramOffer"));
  }
  co_await engine::WaitRealSeconds{0.1f};
  if (win.reward > 0)
    engine::Log::Warning("A win with a reward has no presentation; it shows the Next button", ToString());
  if (shouldShowChestRoom && !wasChallenge) {
    ShowWidget(gameObject().Find("ChestRoomOffer"));
    // Ends without showing Next or restarting the scene; the player goes on through the offer's
    // own button.
    co_return;
  }
  if (engine::GameObject* next = MenuWidgets::Child(gameObject(), "NextButton")) {
    next->SetActive(true);
    Ui::PlayAppearAnimation(next->transform());
  }
  while (!nextButtonPressed) co_await engine::NextFrame{};
  // Reached once per show however often Next is pressed, since a press only sets the flag.
  MenuServices::RestartGameScene();
}

void WinMenu::OnNextPressed() { nextButtonPressed = true; }

void WinMenu::ShowLeaderboards() {
  engine::CanvasGroup* leaderboards = MenuWidgets::GroupAt(gameObject(), "Leaderboards");
  if (!leaderboards) return;
  Ui::Show(*leaderboards, false, true, 1);
  MenuServices::Get().initLeaderboards(leaderboards->gameObject());
  if (auto* panel = leaderboards->gameObject().GetComponent<UiElement>()) panel->OnShow();
  if (wasPerfect)
    if (engine::GameObject* perfect = MenuWidgets::Child(gameObject(), "Perfect"))
      Ui::PlayDisappearAnimation(perfect->transform());
}

void WinMenu::OnChestRoomButtonPressed() {
  if (engine::CanvasGroup* offer = MenuWidgets::GroupAt(gameObject(), "ChestRoomOffer")) Ui::Hide(*offer, false, true, 1);
  if (UiManagerBase::main) UiManagerBase::main->Invoke("ShowChestRoomMenu");
}

void WinMenu::OnInstagramOfferAccepted() {
  // OnShow does not reset this flag, so this menu object grants the reward once, not once per win.
  if (instagramOfferAcceptedOnce) return;
  instagramOfferAcceptedOnce = true;
  MenuServices::Get().instagramOfferAccepted();
  StartRoutine(OpenInstagram());
  StartRoutine(InstagramReward());
}

engine::Routine WinMenu::InstagramReward() {
  co_await engine::WaitRealSeconds{0.3f};
  // The gems are granted before the effect, which is skipped if its manager or the offer's first
  // child is missing.
  EventManager::instance->Call(Events::Progression::AddGems(INSTAGRAM_REWARD));
  engine::GameObject* offer = gameObject().Find("InstagramOffer");
  engine::GameObject* first = offer && !offer->children().empty() ? offer->children().front().get() : nullptr;
  if (InventoryEffectsManager::instance && first)
    InventoryEffectsManager::instance->AddGems(first->transform().position(), INSTAGRAM_PARTICLES);
  if (auto* animated = first ? first->GetComponent<AnimatedUiElement>() : nullptr) animated->Disappear();
  MenuServices::Get().reportEarnedGems(INSTAGRAM_REWARD, "SOCIAL");
}

engine::Routine WinMenu::OpenInstagram() {
  // Cleared before the app link is opened, so a true value after the one-second wait means that
  // the game was paused in between, taken as the app having opened. If it is still false, the web
  // page is opened instead.
  gameLostFocus = false;
  const std::string& account = App::GetInstagramId();
  MenuServices::Get().openUrl("instagram://user?username=" + account);
  co_await engine::WaitRealSeconds{1};
  if (!gameLostFocus) MenuServices::Get().openUrl("https://www.instagram.com/" + account + "/");
}
