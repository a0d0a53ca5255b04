/*
 * Decides which panels and counters are on screen in each phase of a level, and opens or closes
 * menus on request. Two inputs drive it: kernel events, listened to from Init, and operations
 * called by name, registered in RegisterOperations. OnInit arranges the screen for the kind of
 * level and notes that kind in wasChallenge and wasBonusLevel, which the later handlers read.
 * levelOver tells the skins menu that the level is finished, and challengeToShowAfterSceneLoad
 * hands a challenge number to the next OnInit. Panels with a known type are shown by that type,
 * those of other features by object name.
 */
#include "ui/game/manager/UiManager.h"

#include <any>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasGroupFade.h"
#include "gameplay/run/GameManager.h"
#include "kernel/app/Singleton.h"
#include "kernel/events/CoreEvents.h"
#include "kernel/events/EventManager.h"
#include "kernel/events/ProgressionEvents.h"
#include "kernel/events/UiEvents.h"
#include "kernel/messages/MessageManager.h"
#include "progression/challenges/ChallengeWinLevel.h"
#include "progression/challenges/ChallengesManager.h"
#include "progression/levels/LevelManager.h"
#include "ui/framework/panels/FrameworkPanels.h"
#include "ui/framework/panels/Ui.h"
#include "ui/game/common/LevelState.h"
#include "ui/game/common/MenuServices.h"
#include "ui/game/inventory/GemGroup.h"
#include "ui/game/inventory/KeyGroup.h"
#include "ui/game/menus/BonusWinMenu.h"
#include "ui/game/menus/FailMenu.h"
#include "ui/game/menus/InGameMenu.h"
#include "ui/game/menus/MessageBox.h"
#include "ui/game/menus/ProgressBar.h"
#include "ui/game/menus/SettingsMenu.h"
#include "ui/game/menus/StartMenu.h"
#include "ui/game/menus/WinMenu.h"

engine::Handle<UiManager> UiManager::instance;

namespace {

using gameplay::GameManager;

// Object names of the panels that other features bring.
constexpr std::string_view SCORE_GROUP = "ScoreGroup";
constexpr std::string_view CHALLENGES_MENU = "ChallengesMenu";
constexpr std::string_view CHALLENGE_START_MENU = "ChallengeStartMenu";
constexpr std::string_view SKINS_MENU = "SkinsMenu";
constexpr std::string_view ROULETTE_MENU = "RouletteMenu";
constexpr std::string_view CHEST_ROOM_MENU = "ChestRoomMenu";
constexpr std::string_view DAILY_MISSIONS_MENU = "DailyMissionsMenu";
constexpr std::string_view DAILY_REWARD_MENU = "DailyRewardMenu";

GameManager::State RunState() { return GameManager::instance ? GameManager::instance->state : GameManager::State::PRE_INIT; }
// Uses just the type of its argument and raises a default-made event, so it suits events without
// data: field values set by the caller would be lost.
void Raise(auto event) {
  if (EventManager::instance) EventManager::instance->Call<decltype(event)>();
}
// Challenge numbers start at 1, while GetChallenge and openChallengeCard take an index from 0.
bool IsValidChallengeNumber(int32_t number) { return number >= 1 && number <= ChallengesManager::CHALLENGE_COUNT; }

// The single argument of a named operation, or none when it is missing or of another type.
template <class T>
const T* Argument(std::span<const UiData> parameters, std::string_view operation) {
  // any_cast converts nothing: an int32_t operation given a float, or a std::string one given a
  // character pointer, gets null here. The pointer returned refers into the caller's parameters,
  // so use it before the operation returns.
  const T* value = parameters.size() == 1 ? std::any_cast<T>(&parameters[0]) : nullptr;
  if (!value)
    engine::Log::Error("UI method \"" + std::string(operation) + "\" takes one argument of another type; ignored");
  return value;
}

}  // namespace

void UiManager::OnCreate() {
  Singleton::SetInstance(this, instance);
  if (MessageManager::instance) {
    engine::Handle<UiManager> self(this);
    // Captures a handle instead of this, so a request that comes after the manager is gone gets
    // null.
    MessageManager::instance->Listen("SkinsMenu", [self]() -> engine::GameObject* {
      if (!self) return nullptr;
      engine::GameObject* menu = self->gameObject().Find("Canvas/SkinsMenu");
      return menu;
    });
  }
}

// Dereferences the event manager unchecked, so that must exist before this runs.
void UiManager::Init() {
  RegisterOperations();
  EventManager& bus = *EventManager::instance;
  bus.AddListener<Events::Core::Init>(this, [this] { OnInit(); });
  bus.AddListener<Events::Progression::Start>(this, [this] { OnStart(); });
  bus.AddListener<Events::Progression::Fail>(this, [this](const Events::Progression::Fail& fail) { OnFail(fail); });
  bus.AddListener<Events::Progression::Win>(this, [this](const Events::Progression::Win& win) { OnWin(win); });
  bus.AddListener<Events::Progression::Revive>(this, [this] { OnRevive(); });
}

void UiManager::RegisterOperations() {
  // Wraps a method without parameters as a named operation; arguments passed along are ignored
  // rather than refused.
  auto plain = [this](std::string name, void (UiManager::*operation)()) {
    RegisterOperation(std::move(name), [this, operation](std::span<const UiData>) { (this->*operation)(); });
  };
  plain("ShowSettingsMenu", &UiManager::ShowSettingsMenu);
  plain("HideSettingsMenu", &UiManager::HideSettingsMenu);
  plain("ShowSkinsMenu", &UiManager::ShowSkinsMenu);
  plain("HideSkinsMenu", &UiManager::HideSkinsMenu);
  plain("ShowChallengesMenu", &UiManager::ShowChallengesMenu);
  plain("HideChallengesMenu", &UiManager::HideChallengesMenu);
  plain("ShowRouletteMenu", &UiManager::ShowRouletteMenu);
  plain("HideRouletteMenu", &UiManager::HideRouletteMenu);
  plain("ShowDailyMissionsMenu", &UiManager::ShowDailyMissionsMenu);
  plain("HideDailyMissionsMenu", &UiManager::HideDailyMissionsMenu);
  plain("ShowChestRoomMenu", &UiManager::ShowChestRoomMenu);
  plain("OnRoadMapHide", &UiManager::OnRoadMapHide);
  RegisterOperation("ShowDailyRewardMenu", [this](std::span<const UiData>) { ShowNamed(DAILY_REWARD_MENU); });
  RegisterOperation("HideDailyRewardMenu", [this](std::span<const UiData>) { HideNamed(DAILY_REWARD_MENU); });
  RegisterOperation("OnAdRequested",
                    [this](std::span<const UiData>) { Show<WaitOverlay>(true, false, WAIT_OVERLAY_FADE_SPEED); });
  RegisterOperation("OnAdRequestOver",
                    [this](std::span<const UiData>) { Hide<WaitOverlay>(true, false, WAIT_OVERLAY_FADE_SPEED); });
  RegisterOperation("ShowChallengeAfterSceneLoad", [this](std::span<const UiData> parameters) {
    if (const int32_t* number = Argument<int32_t>(parameters, "ShowChallengeAfterSceneLoad"))
      ShowChallengeAfterSceneLoad(*number);
  });
  RegisterOperation("ShowMessage", [this](std::span<const UiData> parameters) {
    if (const std::string* message = Argument<std::string>(parameters, "ShowMessage")) ShowMessage(*message);
  });
}

// ---- Phases of a level ----

void UiManager::OnInit() {
  for (const char* name : {"Inventory", "InventoryEffects"})
    if (engine::GameObject* child = canvas ? canvas->gameObject().Find(name) : nullptr) child->SetActive(true);
  engine::GameObject* inventory = canvas ? canvas->gameObject().Find("Inventory") : nullptr;
  engine::GameObject* gems = inventory ? inventory->Find("Gems") : nullptr;
  engine::GameObject* keys = inventory ? inventory->Find("Keys") : nullptr;
  // The counters are looked up again at each level start. A missing one is logged, and the rest of
  // the class tests the handles, so the menus work without it.
  gemGroup = gems ? gems->GetComponent<GemGroup>() : nullptr;
  keyGroup = keys ? keys->GetComponent<KeyGroup>() : nullptr;
  if (!gemGroup || !keyGroup) engine::Log::Error("No counters under \"Canvas/Inventory\" (\"Gems\", \"Keys\")", ToString());
  if (gemGroup) gemGroup->Init();
  if (keyGroup) keyGroup->Init();
  // Both counters start hidden; the branches below bring back those that the kind of level needs.
  HideGems();
  HideKeys();

  wasChallenge = LevelState::IsChallengeActive();
  if (wasChallenge) {
    HideKeys();
    Show<ProgressBar>(false, false);
    StartRoutine(ChallengeStartRoutine(CHALLENGE_START_DELAY));
    // The counterpart of the WorldOccluded event raised by ShowChallengesMenu, for a challenge
    // that begins without HideChallengesMenu having run.
    Raise(Events::UI::WorldNoLongerOccluded{});
  } else {
    wasBonusLevel = LevelState::IsBonusLevel();
    if (wasBonusLevel) {
      StartRoutine(BonusIndicatorRoutine());
      ShowGems();
      HideKeys();
      ShowNamed(SCORE_GROUP, false, false);
    } else if (!MenuServices::Get().roadMapShouldBeVisible()) {
      // With the road map visible, none of the usual panels are shown here; the same method then
      // runs later as the named operation "OnRoadMapHide".
      OnRoadMapHide();
    }
  }

  // Brings the player back to the challenges after a restart. The stored number starts at 1, so
  // challenge 4 is looked up and opened as index 3. The menu opens in any case, the card just for
  // a challenge not yet finished once. Resetting the number keeps the menu from opening again at
  // the following level start.
  if (challengeToShowAfterSceneLoad != NO_CHALLENGE) {
    ShowChallengesMenu();
    ChallengeWinLevel* challenge =
        ChallengesManager::instance ? ChallengesManager::instance->GetChallenge(challengeToShowAfterSceneLoad - 1)
                                    : nullptr;
    if (challenge && !challenge->IsFinishedOnce()) MenuServices::Get().openChallengeCard(challengeToShowAfterSceneLoad - 1);
    challengeToShowAfterSceneLoad = NO_CHALLENGE;
  }
  levelOver = false;
}

engine::Routine UiManager::ChallengeStartRoutine(float delay) {
  if (delay > 0) co_await engine::WaitRealSeconds{delay};
  // The run may have moved on during the delay, and the start menu of the challenge must not open
  // over it.
  if (RunState() == GameManager::State::READY_TO_PLAY) ShowNamed(CHALLENGE_START_MENU);
}

// The banner shows from 0.2 s to about 2.2 s after the level start. bonusLevelIndicatorDisappeared
// is shared with OnWin: whichever hides the banner first sets it, and the other then leaves it
// alone.
engine::Routine UiManager::BonusIndicatorRoutine() {
  bonusLevelIndicatorDisappeared = false;
  co_await engine::WaitRealSeconds{0.2f};
  Show<BonusLevelGroup>();
  co_await engine::WaitRealSeconds{2};
  if (!bonusLevelIndicatorDisappeared) {
    Hide<BonusLevelGroup>();
    bonusLevelIndicatorDisappeared = true;
  }
}

// A challenge has its own start panel and gets no in-game menu from here; neither does a bonus
// level or a game with ads off.
void UiManager::OnStart() {
  if (LevelState::IsChallengeActive()) {
    HideNamed(CHALLENGE_START_MENU);
    return;
  }
  Hide<StartMenu>();
  if (MenuServices::AdsEnabled() && !LevelState::IsBonusLevel()) StartRoutine(InGameMenuAfterStart());
}

engine::Routine UiManager::InGameMenuAfterStart() {
  co_await engine::WaitRealSeconds{IN_GAME_MENU_DELAY};
  // Checked after the wait, because a run can be won or lost within the delay and the menu would
  // then cover the end screen.
  if (RunState() == GameManager::State::PLAYING) Show<InGameMenu>(true, false);
}

// Works from the kind of level noted by OnInit. A bonus level ends with its own menu and returns
// early, so the normal win menu and the counters are left to ordinary levels and challenges; a won
// challenge gets the win menu but no counters.
void UiManager::OnWin(const Events::Progression::Win& win) {
  levelOver = true;
  Hide<InGameMenu>(true, false);
  // A win while the banner is still up removes it at once, without a fade, and the flag stops
  // BonusIndicatorRoutine from hiding it a second time.
  if (wasBonusLevel && !bonusLevelIndicatorDisappeared) {
    Hide<BonusLevelGroup>(false, false);
    bonusLevelIndicatorDisappeared = true;
  }
  PlayFlash();
  if (LevelState::IsChallengeActive()) {
    ChallengesManager::instance->SetTryOver();
    int32_t number = ChallengesManager::instance->GetActiveChallengeNumber();
    // Stored now and used by the next OnInit, which opens the challenges menu. A number out of
    // range is logged and leaves the earlier value as it was.
    if (IsValidChallengeNumber(number))
      challengeToShowAfterSceneLoad = number;
    else
      engine::Log::Error("The won challenge has no number from 1 to 15 (" + std::to_string(number) + ")", ToString());
  }
  if (wasBonusLevel) {
    HideNamed(SCORE_GROUP, true, false);
    Show<BonusWinMenu>(true, true);
    return;
  }
  Hide<ProgressBar>(true, false);
  HideNamed(SCORE_GROUP, true, false);
  Show<WinMenu>(true, true, 1, UiData(win));
  if (!wasChallenge) {
    if (gemGroup && !gemGroup->IsShowing()) ShowGems();
    if (keyGroup && !keyGroup->IsShowing()) ShowKeys();
  }
}

void UiManager::PlayFlash() {
  Flash* flash = Get<Flash>();
  if (!flash) return;
  engine::CanvasGroup& group = flash->group();
  group.gameObject().SetActive(true);
  group.alpha = FLASH_ALPHA;
  // The fade may end after the group is gone, so the callback holds a handle and tests it.
  engine::Handle<engine::CanvasGroup> handle(&group);
  // Ends a flash still fading from before; two fades on one group would both write its alpha, and
  // the older one could switch the object off in the middle of the new flash.
  engine::Tween::KillAll(&group);
  engine::FadeCanvasGroup(group, 0, FLASH_DURATION).OnComplete([handle] {
        if (handle) handle->gameObject().SetActive(false);
      });
}

void UiManager::OnFail(const Events::Progression::Fail& fail) {
  Hide<InGameMenu>(true, false);
  // Passes the two values instead of the event: the routine resumes after this handler has
  // returned, when a reference to the event could dangle.
  StartRoutine(FailMenuAfterFail(fail.progressPercent, fail.canRevive));
}

engine::Routine UiManager::FailMenuAfterFail(int32_t progressPercent, bool canRevive) {
  co_await engine::WaitRealSeconds{FAIL_MENU_DELAY};
  Show<FailMenu>(true, true, 1, UiData(Events::Progression::Fail(progressPercent, canRevive)));
}

void UiManager::OnRevive() {
  // A revived challenge goes on without the in-game menu, as it started.
  if (!wasChallenge) Show<InGameMenu>(true, false);
  Hide<FailMenu>(true, true);
}

// ---- Start test and back key ----

bool UiManager::CanStartGame() { return UiManagerBase::CanStartGame() && OnlyPlayPanelsStacked(); }

// True when the stack holds nothing but panels that belong to play. A start menu with the progress
// bar passes; one settings menu on top makes it false. Dead handles are skipped, and without a
// manager nothing blocks the start.
bool UiManager::OnlyPlayPanelsStacked() {
  UiManager* manager = instance.Get();
  if (!manager) return true;
  for (const auto& panel : manager->stack) {
    if (!panel) continue;
    UiElement* element = panel.Get();
    bool playTime = IsElementOfType<InGameMenu>(element) || IsElementOfType<StartMenu>(element) ||
                    IsElementOfType<ProgressBar>(element) || IsElementOfType<BonusLevelGroup>(element) ||
                    element->gameObject().name() == CHALLENGE_START_MENU || element->gameObject().name() == SCORE_GROUP;
    if (!playTime) return false;
  }
  return true;
}

// Answers false, for not handled, when there is no manager.
bool UiManager::HandleBackButton() { return instance && instance->HandleBackButtonPress(); }

bool UiManager::IsChestRoomVisible() const { return IsNamedActive(CHEST_ROOM_MENU); }
bool UiManager::IsBonusWinMenuVisible() const { return IsActive<BonusWinMenu>(); }

// ---- Named operations ----

void UiManager::ShowStartMenu(float delay) {
  Show<StartMenu>(false, true, 1, UiData(delay));
  MenuServices::Get().refreshSignInButton();
}

// Settings take the place of the start menu; HideSettingsMenu brings it back with no delay.
void UiManager::ShowSettingsMenu() {
  Hide<StartMenu>();
  Show<SettingsMenu>();
}

void UiManager::HideSettingsMenu() {
  ShowStartMenu(0);
  Hide<SettingsMenu>();
}

// Reachable from both the win menu and the start menu, so both are hidden. HideSkinsMenu uses
// levelOver to tell where to return. Gems stay visible here, keys do not.
void UiManager::ShowSkinsMenu() {
  Hide<WinMenu>(false, false);
  Hide<StartMenu>(false, false);
  Hide<ProgressBar>(false, false);
  HideNamed(SCORE_GROUP, false, false);
  ShowNamed(SKINS_MENU);
  MenuServices::Get().crossPromotionVisible(false);
  if (gemGroup && !gemGroup->IsShowing()) ShowGems();
  if (keyGroup && keyGroup->IsShowing()) HideKeys();
}

void UiManager::HideSkinsMenu() {
  // After a win there is no start menu to go back to, so the scene is restarted and none of the
  // panels below need restoring.
  if (levelOver) {
    MenuServices::RestartGameScene();
    return;
  }
  ShowStartMenu(0);
  HideNamed(SKINS_MENU, false, false);
  Show<ProgressBar>(false, false);
  ShowNamed(SCORE_GROUP, false, false);
  MenuServices::Get().crossPromotionVisible(true);
  // Keys stay hidden in a bonus level, as OnInit left them.
  if (!wasBonusLevel) ShowKeys();
}

// Both counters go away, and WorldOccluded tells listeners that the menu covers the world.
// HideChallengesMenu undoes all of this, so a change to one needs the matching change in the
// other.
void UiManager::ShowChallengesMenu() {
  Hide<StartMenu>();
  ShowNamed(CHALLENGES_MENU, false, false);
  if (gemGroup && gemGroup->IsShowing()) HideGems();
  if (keyGroup && keyGroup->IsShowing()) HideKeys();
  Raise(Events::UI::WorldOccluded{});
}

void UiManager::HideChallengesMenu() {
  StartMenu* startMenu = Get<StartMenu>();
  // A start menu that is already active just replays its appear animation instead of being shown a
  // second time.
  if (startMenu && IsActive<StartMenu>())
    Ui::PlayAppearAnimation(startMenu->transform());
  else
    ShowStartMenu(0);
  HideNamed(CHALLENGES_MENU, false, false);
  ShowGems();
  ShowKeys();
  Raise(Events::UI::WorldNoLongerOccluded{});
}

// Leaves the gem counter as it is and hides the keys, the progress bar and the score;
// HideRouletteMenu restores those three.
void UiManager::ShowRouletteMenu() {
  Hide<StartMenu>();
  ShowNamed(ROULETTE_MENU, true, true);
  MenuServices::Get().crossPromotionVisible(false);
  if (keyGroup && keyGroup->IsShowing()) HideKeys();
  Hide<ProgressBar>(true, false);
  HideNamed(SCORE_GROUP, true, false);
}

void UiManager::HideRouletteMenu() {
  ShowStartMenu(0);
  HideNamed(ROULETTE_MENU, true, true);
  MenuServices::Get().crossPromotionVisible(true);
  ShowKeys();
  Show<ProgressBar>(true, false);
  ShowNamed(SCORE_GROUP, true, false);
}

void UiManager::ShowDailyMissionsMenu() {
  Hide<StartMenu>();
  HideNamed(SCORE_GROUP, true, false, 3);
  Hide<ProgressBar>(true, false, 3);
  // The gem counter is not touched, so it keeps its state under the missions menu. The fade speed
  // of 3 is used in both directions.
  if (keyGroup && keyGroup->IsShowing()) HideKeys();
  MenuServices::Get().crossPromotionVisible(false);
  ShowNamed(DAILY_MISSIONS_MENU, true, true);
}

void UiManager::HideDailyMissionsMenu() {
  ShowStartMenu(0);
  ShowNamed(SCORE_GROUP, true, false, 3);
  Show<ProgressBar>(true, false, 3);
  if (keyGroup && !keyGroup->IsShowing()) ShowKeys();
  MenuServices::Get().crossPromotionVisible(true);
  HideNamed(DAILY_MISSIONS_MENU, true, true);
}

// Opens over the win menu, which it hides. No matching hide operation is registered here.
void UiManager::ShowChestRoomMenu() {
  ShowNamed(CHEST_ROOM_MENU, false, false);
  ShowGems();
  HideKeys();
  Hide<ProgressBar>(false, false);
  HideNamed(SCORE_GROUP, false, false);
  Hide<WinMenu>(false, false);
}

void UiManager::ShowChallengeAfterSceneLoad(int32_t challengeNumber) {
  // 0 is what the challenges answer when none is active: it would open challenge -1 next time.
  if (!IsValidChallengeNumber(challengeNumber)) {
    engine::Log::Error("No challenge number " + std::to_string(challengeNumber) + " to show after the restart",
                       ToString());
    return;
  }
  // Kept until the next OnInit reads and resets it; a later call before then replaces the number.
  challengeToShowAfterSceneLoad = challengeNumber;
}

// Sets up the idle screen of an ordinary level: start menu after its delay, progress bar, score
// and both counters. OnInit calls it directly when no road map is to be shown.
void UiManager::OnRoadMapHide() {
  ShowStartMenu(START_MENU_DELAY);
  Show<ProgressBar>(false, false);
  ShowNamed(SCORE_GROUP, false, false);
  ShowGems();
  ShowKeys();
}

void UiManager::ShowMessage(const std::string& message) {
  // Without a message box on the canvas the text is dropped.
  if (MessageBox* box = Show<MessageBox>()) box->ShowMessage(message);
}

// ---- Counters and named panels ----

void UiManager::ShowGems() {
  if (gemGroup) gemGroup->Show();
}
void UiManager::HideGems() {
  if (gemGroup) gemGroup->Hide();
}
void UiManager::ShowKeys() {
  if (keyGroup) keyGroup->Show();
}
void UiManager::HideKeys() {
  if (keyGroup) keyGroup->Hide();
}

// Searches the canvas on each call and caches nothing, so a panel added later is found too. Null
// without a canvas, an object of that name or a UiElement on it.
UiElement* UiManager::Named(std::string_view name) const {
  engine::GameObject* object = canvas ? canvas->gameObject().Find(name) : nullptr;
  return object ? object->GetComponent<UiElement>() : nullptr;
}

// A panel that is not there is skipped silently, as in HideNamed, so a feature may be left out of
// the canvas; a misspelt name goes equally unnoticed.
void UiManager::ShowNamed(std::string_view name, bool fade, bool animated, float fadeSpeed) {
  if (UiElement* element = Named(name)) Show(*element, fade, animated, fadeSpeed);
}

void UiManager::HideNamed(std::string_view name, bool fade, bool animated, float fadeSpeed) {
  if (UiElement* element = Named(name)) Hide(*element, fade, animated, fadeSpeed);
}

// A missing panel counts as not active.
bool UiManager::IsNamedActive(std::string_view name) const {
  UiElement* element = Named(name);
  return element && Ui::IsActive(element->gameObject());
}
