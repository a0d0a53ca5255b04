#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "kernel/console/ConsoleLogWindow.h"
#include "kernel/console/DebugConsole.h"
#include "kernel/console/DebugShortcuts.h"
#include "tests/support/EngineFixture.h"

using engine::GameObject;
using engine::LogLevel;

namespace {

// Keys pressed for the next frame only; Shift held until released.
class ScriptedKeyboard final : public ShortcutKeyboard {
 public:
  void Press(ShortcutKey key) { pending_.insert(key); }
  void SetShift(bool held) { shift_ = held; }
  void BeginFrame() override {
    down_ = pending_;
    pending_.clear();
  }
  bool GetKeyDown(ShortcutKey key) const override { return down_.count(key) > 0; }
  bool IsShiftHeld() const override { return shift_; }

 private:
  std::set<ShortcutKey> pending_, down_;
  bool shift_ = false;
};

std::vector<std::string> ran;

// Console lines land in commands of a namespace of their own, so nothing else in the process runs.
class DebugShortcutsTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    engine::Log::SetStderrEnabled(false);
    ran.clear();
    DebugShortcuts::SetKeyboard(&keyboard_);
    for (const char* word : {"reset", "toggleui", "addgems", "spendgems", "slowdown"})
      DebugConsole::AddCommand(word, "", [word](int amount) { ran.push_back(word + (" " + std::to_string(amount))); },
                               "shortcuttest");
    DebugConsole::AddCommand("slowdown", "", [] { ran.push_back("slowdown"); }, "shortcuttest");
    GameObject::Create("Managers").AddComponent<DebugShortcuts>();
  }
  void TearDown() override {
    DebugShortcuts::SetKeyboard(nullptr);
    engine::Log::SetStderrEnabled(true);
    EngineFixture::TearDown();
  }
  void PressAndRunFrame(ShortcutKey key) {
    keyboard_.Press(key);
    RunFrames(1);
  }

  ScriptedKeyboard keyboard_;
};

TEST_F(DebugShortcutsTest, ConsoleBindingRunsItsLineAndShiftRunsTheOther) {
  DebugShortcuts::Add(SDLK_g, "shortcuttest.addgems 1000", "shortcuttest.spendgems 1000");
  PressAndRunFrame(SDLK_g);
  keyboard_.SetShift(true);
  PressAndRunFrame(SDLK_g);
  RunFrames(1);  // no key down: nothing runs
  EXPECT_EQ(ran, (std::vector<std::string>{"addgems 1000", "spendgems 1000"}));
}

TEST_F(DebugShortcutsTest, ShiftDoesNothingForABindingWithoutAShiftCommand) {
  DebugShortcuts::Add(SDLK_PERIOD, "shortcuttest.slowdown");
  int actions = 0;
  DebugShortcuts::Add(SDLK_x, "Start recording input", [&] { ++actions; });
  keyboard_.SetShift(true);
  PressAndRunFrame(SDLK_PERIOD);
  PressAndRunFrame(SDLK_x);
  EXPECT_TRUE(ran.empty());
  EXPECT_EQ(actions, 0);
  keyboard_.SetShift(false);
  PressAndRunFrame(SDLK_x);
  EXPECT_EQ(actions, 1);
}

TEST_F(DebugShortcutsTest, ActionBindingWithShiftVariant) {
  std::vector<bool> replays;
  DebugShortcuts::Add(SDLK_z, "Start replaying input", [&] { replays.push_back(false); },
                      [&] { replays.push_back(true); });
  PressAndRunFrame(SDLK_z);
  keyboard_.SetShift(true);
  PressAndRunFrame(SDLK_z);
  EXPECT_EQ(replays, (std::vector<bool>{false, true}));
  EXPECT_TRUE(DebugShortcuts::IsShiftKeyDown());
}

TEST_F(DebugShortcutsTest, ASecondBindingForAKeyIsRefusedAndTheFirstStillWorks) {
  DebugShortcuts::Add(SDLK_g, "shortcuttest.addgems 1000", "shortcuttest.spendgems 1000");
  DebugShortcuts::Add(SDLK_g, "shortcuttest.addgems 5");
  bool actionRan = false;
  DebugShortcuts::Add(SDLK_g, "Take screenshot", [&] { actionRan = true; });
  DebugShortcuts::Add(SDLK_p, "Take screenshot", [&] { actionRan = true; });
  DebugShortcuts::Add(SDLK_p, "Toggle grayscale", [&] {});
  DebugShortcuts::Add(SDLK_p, "shortcuttest.addgems 5");
  EXPECT_EQ(log_.Texts(LogLevel::Error),
            (std::vector<std::string>{
                "Key G already is a console shortcut and command \"shortcuttest.addgems 5\" can't be attached to it",
                "Key G is registered as a console shortcut and the new action shortcut can't be attached to it",
                "Key P already is an action shortcut and the new action can't be attached to it",
                "Key P is registered as an action shortcut and console command \"shortcuttest.addgems 5\" can't be "
                "attached to it"}));
  PressAndRunFrame(SDLK_g);
  EXPECT_EQ(ran, (std::vector<std::string>{"addgems 1000"}));
  EXPECT_FALSE(actionRan);
  EXPECT_TRUE(DebugShortcuts::ConsoleShortcutExists(SDLK_g));
  EXPECT_FALSE(DebugShortcuts::ActionShortcutExists(SDLK_g));
  EXPECT_TRUE(DebugShortcuts::ActionShortcutExists(SDLK_p));
}

TEST_F(DebugShortcutsTest, NoShortcutRunsWhileTheLogWindowIsOpen) {
  DebugShortcuts::Add(SDLK_g, "shortcuttest.addgems 1000");
  int actions = 0;
  DebugShortcuts::Add(SDLK_m, "Show cursor", [&] { ++actions; });
  auto& window = GameObject::Create("Console").AddComponent<ConsoleLogWindow>();
  window.Open();
  ASSERT_TRUE(DebugConsole::IsVisible());
  keyboard_.Press(SDLK_g);
  PressAndRunFrame(SDLK_m);
  // A key pressed while the window was open does not fire once it closes.
  window.Close();
  RunFrames(1);
  EXPECT_TRUE(ran.empty());
  EXPECT_EQ(actions, 0);
  PressAndRunFrame(SDLK_m);
  EXPECT_EQ(actions, 1);
}

TEST_F(DebugShortcutsTest, DefaultsAreResetAndToggleUi) {
  EXPECT_TRUE(DebugShortcuts::ConsoleShortcutExists(SDLK_r));
  EXPECT_TRUE(DebugShortcuts::ConsoleShortcutExists(SDLK_u));
  // A new component starts the lists afresh.
  DebugShortcuts::Add(SDLK_g, "shortcuttest.addgems 1000");
  GameObject::Create("Other").AddComponent<DebugShortcuts>();
  EXPECT_FALSE(DebugShortcuts::ConsoleShortcutExists(SDLK_g));
  EXPECT_EQ(DebugShortcuts::GetHelpString(), "R: reset\nU: toggleui\n");
}

TEST_F(DebugShortcutsTest, HelpListsConsoleLinesThenActionsByDescription) {
  DebugShortcuts::Add(SDLK_g, "addgems 1000", "spendgems 1000");
  DebugShortcuts::Add(SDLK_LEFTBRACKET, "previouslevel");
  DebugShortcuts::Add(SDLK_x, "Start recording input", [] {});
  DebugShortcuts::Add(SDLK_c, "Toggle grayscale", [] {});
  EXPECT_EQ(DebugShortcuts::GetHelpString(),
            "R: reset\nU: toggleui\nG: addgems 1000 / spendgems 1000\n[: previouslevel\n"
            "X: Start recording input\nC: Toggle grayscale");
}

}  // namespace
