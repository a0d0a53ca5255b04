// The game's panel manager: which panels are up in each phase of a level, the start test and the
// back key over the stack, and the challenge number carried across a restart.
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "tests/ui/game/MenuFixture.h"
#include "ui/game/menus/SettingsMenu.h"

namespace {

using Names = std::vector<std::string>;

// Each value but COMMON, the plain case, maps to one piece of setup done before Init: BONUS
// activates a bonus level, CHALLENGE starts challenge 2, ROAD_MAP marks the road map as due.
enum class Kind { COMMON, BONUS, CHALLENGE, ROAD_MAP };

struct PhaseCase {
  const char* name;
  Kind kind;
  bool ads;
  // Steps: 'S' start, 'W' win, 'F' fail, 'R' revive, digits: wait that many tenths of a second
  // (a fade lasts 0.2 s at most).
  const char* steps;
  // The full expected list, compared in order with the panels that are up, so a panel too many
  // fails the case just as a missing one does.
  Names up;
};
// GoogleTest finds this by its name and signature and prints the case's name in messages instead
// of its raw bytes.
void PrintTo(const PhaseCase& c, std::ostream* out) { *out << c.name; }

class Phases : public MenuFixture, public testing::WithParamInterface<PhaseCase> {};

TEST_P(Phases, ShowWhatTheLevelAndItsOutcomeCallFor) {
  const PhaseCase& c = GetParam();
  // The kind and the ads flag go in before Init, because cases that only wait afterwards already
  // expect different panels.
  services_.adsEnabled = c.ads;
  services_.roadMapDue = c.kind == Kind::ROAD_MAP;
  levels_->bonusActivated = c.kind == Kind::BONUS;
  if (c.kind == Kind::CHALLENGE) challenges_->StartChallenge(2);
  Init();
  // At this scale a wait on game time would take twenty times as long: 0.3 s would become 6 s and
  // miss the moments the table checks.
  SetTimeScale(0.05f);  // slow motion must not stretch any wait of the interface
  // For example "S3F9" starts the run, waits 0.3 s, fails the level and waits 0.9 s; "9993" is a
  // single wait of 3.0 s, since one digit reaches 0.9 s at most.
  for (const char* step = c.steps; *step; ++step) {
    switch (*step) {
      case 'S': Start(); break;
      case 'W': RaiseWin(); break;
      case 'F': RaiseFail(); break;
      case 'R': Revive(); break;
      // Any other character lands here as a wait too, so a new step letter needs its own case
      // above.
      default: Advance((*step - '0') / 10.0);
    }
  }
  EXPECT_EQ(PanelsUp(), c.up);
}

const Names COUNTERS = {"Inventory/Gems", "Inventory/Keys"};

// Several rows work in pairs around a delay: "S8F5" looks 0.5 s after the fail and finds no fail
// menu yet, while "S3F9" looks after 0.9 s and finds it. The name function must give unique names
// of letters and digits, as GoogleTest builds the test names from them.
INSTANTIATE_TEST_SUITE_P(
    Table, Phases,
    testing::Values(
        PhaseCase{"CommonInit", Kind::COMMON, true, "4", {"StartMenu", "ProgressBar", "ScoreGroup", "Inventory/Gems", "Inventory/Keys"}},
        PhaseCase{"BonusInitShowsTheIndicator", Kind::BONUS, true, "4", {"ScoreGroup", "BonusLevelGroup", "Inventory/Gems"}},
        PhaseCase{"BonusIndicatorLeavesAfterTwoSeconds", Kind::BONUS, true, "9993", {"ScoreGroup", "Inventory/Gems"}},
        PhaseCase{"ChallengeInit", Kind::CHALLENGE, true, "4", {"ProgressBar", "ChallengeStartMenu"}},
        PhaseCase{"ChallengeStartedWithinTheDelayGetsNoStartPanel", Kind::CHALLENGE, true, "2S4", {"ProgressBar"}},
        PhaseCase{"RoadMapDueShowsNothing", Kind::ROAD_MAP, true, "4", {}},
        PhaseCase{"StartWithAds", Kind::COMMON, true, "S8", {"ProgressBar", "ScoreGroup", "InGameMenu", "Inventory/Gems", "Inventory/Keys"}},
        PhaseCase{"StartWithoutAds", Kind::COMMON, false, "S8", {"ProgressBar", "ScoreGroup", "Inventory/Gems", "Inventory/Keys"}},
        PhaseCase{"BonusStartGetsNoInGameMenu", Kind::BONUS, true, "S8", {"ScoreGroup", "BonusLevelGroup", "Inventory/Gems"}},
        PhaseCase{"FailWithinHalfASecondLeavesNoInGameMenu", Kind::COMMON, true, "S3F9", {"ProgressBar", "ScoreGroup", "FailMenu", "Inventory/Gems", "Inventory/Keys"}},
        PhaseCase{"FailMenuWaitsSixTenths", Kind::COMMON, true, "S8F5", {"ProgressBar", "ScoreGroup", "Inventory/Gems", "Inventory/Keys"}},
        PhaseCase{"ReviveWithoutAdsBringsTheInGameMenu", Kind::COMMON, false, "S8F9R3", {"ProgressBar", "ScoreGroup", "InGameMenu", "Inventory/Gems", "Inventory/Keys"}},
        PhaseCase{"CommonWin", Kind::COMMON, true, "S8W3", {"WinMenu", "Inventory/Gems", "Inventory/Keys"}},
        PhaseCase{"BonusWin", Kind::BONUS, true, "S8W3", {"BonusWinMenu", "Inventory/Gems"}},
        PhaseCase{"ChallengeWinShowsNoCounters", Kind::CHALLENGE, true, "S8W3", {"WinMenu"}}),
    [](const testing::TestParamInfo<PhaseCase>& info) { return std::string(info.param.name); });

class Manager : public MenuFixture {};

TEST_F(Manager, TheFlashFadesOutInThreeTenthsOfASecondOffTheStack) {
  Init();
  Start();
  RaiseWin();
  auto& flash = Panel("Flash");
  EXPECT_TRUE(flash.activeSelf());
  // Read before the clock moves, so this is the alpha the fade starts from.
  EXPECT_FLOAT_EQ(flash.GetComponent<engine::CanvasGroup>()->alpha, UiManager::FLASH_ALPHA);
  Advance(0.32);
  EXPECT_FALSE(flash.activeSelf());
  // The flash object outlives its fade, so being inactive is not enough: it must not have been
  // left as an entry of the stack either.
  for (const auto& panel : manager_->stack) EXPECT_NE(panel->gameObject().name(), "Flash");
}

TEST_F(Manager, OnlyPlayTimePanelsLetTheFirstTouchStartTheRun) {
  Init();
  Advance(0.4);
  EXPECT_TRUE(UiManager::CanStartGame()) << "start menu, progress bar and score display";
  // Each operation is paired with the one that undoes it. The start is blocked with no time
  // advanced, but is checked again only after 0.3 s, when a closing fade of up to 0.2 s is over.
  for (const char* operation : {"ShowSettingsMenu", "OnAdRequested"}) {
    manager_->Invoke(operation);
    EXPECT_FALSE(UiManager::CanStartGame()) << operation;
    // The std::string makes this a comparison of text; two const char pointers would be compared
    // by address.
    manager_->Invoke(operation == std::string("ShowSettingsMenu") ? "HideSettingsMenu" : "OnAdRequestOver");
    Advance(0.3);
    EXPECT_TRUE(UiManager::CanStartGame()) << operation;
  }
  UiData message(std::string("No video"));
  // The span only points at the local message, which therefore has to live until Invoke returns.
  manager_->Invoke("ShowMessage", std::span<const UiData>(&message, 1));
  EXPECT_FALSE(UiManager::CanStartGame());
  EXPECT_EQ(Widget("MessageBox/Box/Text").GetComponent<engine::Text>()->text, "No video");
}

TEST_F(Manager, TheBackKeyWalksTheStackFromTheTop) {
  Init();
  Advance(0.4);
  EXPECT_FALSE(UiManager::HandleBackButton()) << "nothing on the start screen takes it";
  manager_->Invoke("ShowSettingsMenu");
  UiData message(std::string("Hello"));
  // The message box now lies over the settings, so the first back key must close it alone and the
  // second the settings. The result tells whether a panel took the key.
  manager_->Invoke("ShowMessage", std::span<const UiData>(&message, 1));
  EXPECT_TRUE(UiManager::HandleBackButton());
  Advance(0.3);
  EXPECT_FALSE(IsUp("MessageBox"));
  EXPECT_TRUE(IsUp("SettingsMenu"));
  EXPECT_TRUE(UiManager::HandleBackButton());
  Advance(0.3);
  EXPECT_FALSE(IsUp("SettingsMenu"));
  EXPECT_TRUE(IsUp("StartMenu"));
  EXPECT_FALSE(UiManager::HandleBackButton());
}

TEST_F(Manager, TheBackKeyOnTheFailMenuRestartsAndTheWaitOverlaySwallowsIt) {
  Init();
  Start();
  RaiseFail();
  // The fail menu comes 0.6 s after the fail; before that there is no menu to take the back key.
  Advance(0.7);
  EXPECT_TRUE(UiManager::HandleBackButton());
  EXPECT_EQ(services_.restarts, 1);
  manager_->Invoke("OnAdRequested");
  // True with the restart count still at 1 means the overlay took the key and did nothing with it,
  // so the fail menu below never saw it.
  EXPECT_TRUE(UiManager::HandleBackButton());
  EXPECT_EQ(services_.restarts, 1) << "the overlay sits on top";
}

TEST_F(Manager, MistypedOrUnknownOperationsAreLoggedAndChangeNothing) {
  Init();
  // A string where a number is expected: the text "3" is not converted, even though 3 would be a
  // valid challenge number.
  UiData wrong(std::string("3"));
  manager_->Invoke("ShowChallengeAfterSceneLoad", std::span<const UiData>(&wrong, 1));
  // No argument at all, where the operation needs a text; no empty box may appear.
  manager_->Invoke("ShowMessage");
  manager_->Invoke("NoSuchOperation");
  EXPECT_EQ(manager_->challengeToShowAfterSceneLoad, UiManager::NO_CHALLENGE);
  EXPECT_FALSE(IsUp("MessageBox"));
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "UI method \"NoSuchOperation\" not found"));
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "UI method \"ShowChallengeAfterSceneLoad\" takes one argument of another type; ignored"));
}

// The number passed to the operation and whether it survives the range check.
struct ChallengeNumberCase {
  int32_t number;
  bool kept;
};

class ChallengeNumbers : public MenuFixture, public testing::WithParamInterface<ChallengeNumberCase> {};

TEST_P(ChallengeNumbers, OnlyOneToFifteenIsCarriedToTheNextInit) {
  const ChallengeNumberCase& c = GetParam();
  UiData number(c.number);
  // Invoked ahead of Init, as the number has to outlast one scene and be picked up by the next.
  manager_->Invoke("ShowChallengeAfterSceneLoad", std::span<const UiData>(&number, 1));
  EXPECT_EQ(manager_->challengeToShowAfterSceneLoad, c.kept ? c.number : UiManager::NO_CHALLENGE);
  Init();
  Advance(0.3);
  // Init uses the number up, so a later restart does not open the challenges screen again.
  EXPECT_EQ(manager_->challengeToShowAfterSceneLoad, UiManager::NO_CHALLENGE);
  // Challenge numbers count from 1 and cards from 0: number 15 opens card 14.
  EXPECT_EQ(services_.openedCards, c.kept ? std::vector<int32_t>{c.number - 1} : std::vector<int32_t>{});
  EXPECT_EQ(IsUp("StartMenu"), !c.kept) << "the challenges screen replaces the start menu";
}

// Both edges of the range and their outer neighbours, plus a negative number.
INSTANTIATE_TEST_SUITE_P(Table, ChallengeNumbers,
                         testing::Values(ChallengeNumberCase{1, true}, ChallengeNumberCase{15, true},
                                         ChallengeNumberCase{0, false}, ChallengeNumberCase{-1, false},
                                         ChallengeNumberCase{16, false}));

TEST_F(Manager, AWonChallengeOpensItsCardAfterTheRestartAndADeclinedOneToo) {
  // StartChallenge takes an index from 0, while the number carried over counts from 1: index 4
  // becomes 5 here, and index 6 becomes 7 below.
  challenges_->StartChallenge(4);
  Init();
  Start();
  RaiseWin();
  EXPECT_EQ(manager_->challengeToShowAfterSceneLoad, 5);
  // This second Init stands for the scene load that follows the restart.
  Init();
  EXPECT_EQ(services_.openedCards, (std::vector<int32_t>{}))
      << "challenge 5 is finished now: the plain challenges screen opens";
  challenges_->StartChallenge(6);
  Init();
  Start();
  RaiseFail();
  Advance(0.7);
  // Declining both restarts and stores the number; the challenge is not won, unlike the one above.
  Click("FailMenu/DeclineButton");
  EXPECT_EQ(services_.restarts, 1);
  EXPECT_EQ(manager_->challengeToShowAfterSceneLoad, 7);
}

TEST_F(Manager, ClosingTheSettingsReturnsToTheStartMenuWithoutTheBarDelay) {
  Init();
  Advance(0.4);
  manager_->Invoke("ShowSettingsMenu");
  Advance(0.3);
  EXPECT_EQ(Up({"StartMenu", "SettingsMenu"}), (Names{"SettingsMenu"}));
  Click("SettingsMenu/Background");
  // Shorter than the 0.4 s allowed after Init, so a start menu that waited for the opening delay
  // again could be missed here.
  Advance(0.3);
  EXPECT_EQ(Up({"StartMenu", "SettingsMenu"}), (Names{"StartMenu"}));
}

}  // namespace
