#pragma once
// The game's panel manager: which panels are up in each phase of a level (after each init, at the
// start of the run, at a win, a fail and a revive), the switches between the start menu and the
// full-screen menus opened from it, the win flash and the two inventory counters. Menus reach it
// only through its named operations; the ball asks it whether the first touch may start the run
// and the run hands it the back key.
//
// Panels of features that are not in the game yet (score display, challenges screens, meta-game
// screens) are addressed by their object names, so each comes into play as soon as its panel is
// under the canvas; until then showing or hiding it does nothing.
#include <cstdint>
#include <string_view>

#include "engine/routine/Routine.h"
#include "engine/scene/Handle.h"
#include "ui/framework/panels/UiManagerBase.h"

namespace Events::Progression {
struct Fail;
struct Win;
}  // namespace Events::Progression

class GemGroup;
class KeyGroup;

class UiManager final : public UiManagerBase {
  COMPONENT_TYPE(UiManager)
 public:
  static constexpr int32_t NO_CHALLENGE = -1;
  static constexpr float START_MENU_DELAY = 0.3f;
  static constexpr float CHALLENGE_START_DELAY = 0.3f;
  static constexpr float IN_GAME_MENU_DELAY = 0.5f;
  static constexpr float FAIL_MENU_DELAY = 0.6f;
  static constexpr float FLASH_ALPHA = 0.75f;
  static constexpr float FLASH_DURATION = 0.3f;
  static constexpr float WAIT_OVERLAY_FADE_SPEED = 2.5f;

  static engine::Handle<UiManager> instance;

  engine::Handle<GemGroup> gemGroup;
  engine::Handle<KeyGroup> keyGroup;
  int32_t challengeToShowAfterSceneLoad = NO_CHALLENGE;
  bool wasBonusLevel = false;
  bool wasChallenge = false;
  bool bonusLevelIndicatorDisappeared = false;
  bool levelOver = false;

  // The start test: the framework's, and nothing but play-time panels on the stack.
  static bool CanStartGame();
  // Its second half alone, for a caller that has just raycast the pointer itself: the framework's
  // pointer test reads the event system's state of the previous frame.
  static bool OnlyPlayPanelsStacked();
  // Offers the back key to the main manager's stack; false when there is none or nobody took it.
  static bool HandleBackButton();

  bool IsChestRoomVisible() const;
  bool IsBonusWinMenuVisible() const;

 protected:
  void OnCreate() override;
  void Init() override;

 private:
  void OnInit();
  void OnStart();
  void OnWin(const Events::Progression::Win& win);
  void OnFail(const Events::Progression::Fail& fail);
  void OnRevive();
  void RegisterOperations();

  void ShowStartMenu(float delay = START_MENU_DELAY);
  void ShowSettingsMenu();
  void HideSettingsMenu();
  void ShowSkinsMenu();
  void HideSkinsMenu();
  void ShowChallengesMenu();
  void HideChallengesMenu();
  void ShowRouletteMenu();
  void HideRouletteMenu();
  void ShowDailyMissionsMenu();
  void HideDailyMissionsMenu();
  void ShowChestRoomMenu();
  void ShowChallengeAfterSceneLoad(int32_t challengeNumber);
  void OnRoadMapHide();
  void ShowMessage(const std::string& message);
  void PlayFlash();

  void ShowGems();
  void HideGems();
  void ShowKeys();
  void HideKeys();
  // A panel found by its object's name among the canvas's children; quiet when there is none.
  UiElement* Named(std::string_view name) const;
  void ShowNamed(std::string_view name, bool fade = false, bool animated = true, float fadeSpeed = 1);
  void HideNamed(std::string_view name, bool fade = false, bool animated = true, float fadeSpeed = 1);
  bool IsNamedActive(std::string_view name) const;

  engine::Routine ChallengeStartRoutine(float delay);
  engine::Routine BonusIndicatorRoutine();
  engine::Routine InGameMenuAfterStart();
  engine::Routine FailMenuAfterFail(int32_t progressPercent, bool canRevive);
};
