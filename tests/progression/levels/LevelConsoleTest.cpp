// The level commands of the console's "progression" namespace.

#include "kernel/console/DebugConsole.h"
#include "kernel/scenes/SceneTransitionManager.h"
#include "tests/progression/ProgressionFixture.h"

namespace {

// Adds a SceneTransitionManager to the usual managers, so that a level command can really restart
// the scene. The outcome is read from the recorded LoadLevel announcements and from the number of
// End events.
class LevelConsole : public ProgressionFixture {
 protected:
  void SetUp() override {
    ProgressionFixture::SetUp();
    StartProcess();
    transitions_ = &kept_->AddComponent<SceneTransitionManager>();
    RunFrames(1);
    // The level commands do nothing until this flag is set, so the fixture sets it by hand.
    transitions_->startupTransitionCompleted = true;
    StartGameScene();
    // Registered after StartGameScene, so the End raised there is not counted and restarts_ begins
    // at zero for the test.
    events_->AddListener<Events::Core::End>(EventOwner::Plain(this, "test"), [this] { ++restarts_; });
  }
  // A soft restart raises End, PreInit and Init within a few frames.
  void RunRestart() { RunFrames(5); }

  SceneTransitionManager* transitions_ = nullptr;
  int restarts_ = 0;
};

TEST_F(LevelConsole, LevelPlaysTheTypedLevelWithoutSaving) {
  // StoredBytes flushes before it reads, here and at the end, so a save queued by the command
  // would show up as a difference.
  Bytes before = StoredBytes(LevelManager::SAVE_FILE_NAME);
  DebugConsole::Execute("progression.level 7");
  RunRestart();
  EXPECT_EQ(announced_.back(), (AnnouncedLevel{LevelType::COMMON, 7}));
  EXPECT_EQ(StoredBytes(LevelManager::SAVE_FILE_NAME), before);
}

TEST_F(LevelConsole, LevelCommandsWaitForTheStartUpAndLevelRefusesNumbersBelowOne) {
  transitions_->startupTransitionCompleted = false;
  transitions_->sceneLoadProgress = 1;  // the bar is full well before the start-up has completed
  for (const char* command : {"level 7", "nextlevel", "previouslevel"}) DebugConsole::Execute(command);
  // Set again before "level 0", so that this command is refused for its number and not for the
  // unfinished start-up. The three earlier commands were dropped, not postponed: no restart
  // follows once the flag is true.
  transitions_->startupTransitionCompleted = true;
  DebugConsole::Execute("level 0");
  RunRestart();
  EXPECT_EQ(restarts_, 0);
  EXPECT_EQ(levels_->GetCommonLevelNumber(), 1);
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "Level numbers start at 1, not 0"));
}

// There are three bonus levels, so the typed number wraps around: 5 becomes (5 - 1) % 3 + 1 = 2.
TEST_F(LevelConsole, BonusPlaysTheTypedBonusLevel) {
  DebugConsole::Execute("bonus 5");
  RunRestart();
  EXPECT_EQ(announced_.back(), (AnnouncedLevel{LevelType::BONUS, 2}));
}

// The command takes the index, while the announcement carries the number, one higher: index 3 is
// announced as 4. A refused index leaves the running challenge active.
TEST_F(LevelConsole, ChallengeStartsTheChallengeByItsIndexAndRefusesOthers) {
  DebugConsole::Execute("challenge 3");
  RunRestart();
  EXPECT_EQ(announced_.back(), (AnnouncedLevel{LevelType::CHALLENGE, 4}));
  DebugConsole::Execute("challenge 15");
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "There is no challenge with the index 15"));
  EXPECT_EQ(challenges_->GetActiveChallengeNumber(), 4);
}

// The small configuration makes a bonus due after two wins, so the second "nextlevel" leads to
// bonus level 1. Going back from there leads to common level 2, and that number is also what the
// file stores. The Win listener stays at zero because the command advances without raising the
// event.
TEST_F(LevelConsole, NextLevelWinsWithoutAnEventAndPreviousLevelGoesBack) {
  int wins = 0;
  events_->AddListener<Events::Progression::Win>(EventOwner::Plain(this, "wins"), [&] { ++wins; });
  DebugConsole::Execute("nextlevel");
  RunRestart();
  DebugConsole::Execute("nextlevel");
  RunRestart();
  EXPECT_EQ(wins, 0);
  EXPECT_EQ(announced_.back(), (AnnouncedLevel{LevelType::BONUS, 1}));
  DebugConsole::Execute("previouslevel");
  RunRestart();
  EXPECT_EQ(announced_.back(), (AnnouncedLevel{LevelType::COMMON, 2}));
  EXPECT_EQ(StoredBytes(LevelManager::SAVE_FILE_NAME), Int32Bytes({0, 2, 0, 1}));
}

// There is no level below 1 to return to, so the command clears the due bonus and leaves the scene
// running. The bonus is set directly, without playing two levels first.
TEST_F(LevelConsole, PreviousLevelAtLevelOneOnlyClearsADueBonus) {
  levels_->bonusActivated = true;
  DebugConsole::Execute("previouslevel");
  RunRestart();
  EXPECT_FALSE(levels_->IsBonusLevel());
  EXPECT_EQ(restarts_, 0);
  EXPECT_EQ(levels_->GetCommonLevelNumber(), 1);
}

// "progression.win" raises SkipLevel, not Win. The Restart event alone does not restart the scene
// here: RunRestart gives it the frames to do so, and no End arrives.
TEST_F(LevelConsole, WinFailAndRestartOnlyRaiseTheirEvents) {
  std::vector<std::string> raised;
  EventOwner owner = EventOwner::Plain(this, "raised");
  events_->AddListener<Events::Progression::SkipLevel>(owner, [&] { raised.push_back("skip"); });
  events_->AddListener<Events::Progression::Restart>(owner, [&] { raised.push_back("restart"); });
  events_->AddListener<Events::Progression::Fail>(
      owner, std::function<void(const Events::Progression::Fail&)>([&](const Events::Progression::Fail& fail) {
        // Both fields go into the text, so a single comparison checks the order of the events, the
        // progress and the revive flag.
        raised.push_back("fail " + std::to_string(fail.progressPercent) + (fail.canRevive ? " revive" : ""));
      }));
  DebugConsole::Execute("progression.win");
  DebugConsole::Execute("progression.fail");
  DebugConsole::Execute("progression.restart");
  RunRestart();
  EXPECT_EQ(raised, (std::vector<std::string>{"skip", "fail 0 revive", "restart"}));
  EXPECT_EQ(restarts_, 0);
}

TEST_F(LevelConsole, TheBracketKeysRunPreviousAndNextLevel) {
  EXPECT_TRUE(DebugShortcuts::ConsoleShortcutExists(static_cast<engine::Key>(SDLK_LEFTBRACKET)));
  EXPECT_TRUE(DebugShortcuts::ConsoleShortcutExists(static_cast<engine::Key>(SDLK_RIGHTBRACKET)));
  // The colon before and the line break after the command ensure that it is listed without
  // arguments.
  EXPECT_NE(DebugShortcuts::GetHelpString().find(": previouslevel\n"), std::string::npos);
  EXPECT_NE(DebugShortcuts::GetHelpString().find(": nextlevel\n"), std::string::npos);
}

}  // namespace
