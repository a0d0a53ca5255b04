/*
 * Presses keys through the input system and checks which console line or action the shortcuts run.
 * Key events are queued first and take effect when the next frame runs; a console binding then
 * executes its line, which lands in the shortcuttest commands and is noted in a shared list, while
 * an action binding calls its function directly. The binding lists are static and start afresh
 * with each new DebugShortcuts component, so SetUp has to create one before a test adds its own
 * keys. Further tests cover replayed input, refused duplicates, the open log window and the help
 * text.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL_keyboard.h>

#include <string>
#include <vector>

#include "engine/input/InputSystem.h"
#include "engine/scene/GameObject.h"
#include "kernel/console/ConsoleLogWindow.h"
#include "kernel/console/DebugConsole.h"
#include "kernel/console/DebugShortcuts.h"
#include "tests/support/EngineFixture.h"

using engine::GameObject;
using engine::LogLevel;

namespace {

using engine::Key;
// These two keys are built from their SDL key codes, the same kind of value the input events
// carry.
constexpr Key PERIOD = static_cast<Key>(SDLK_PERIOD);
constexpr Key LEFT_BRACKET = static_cast<Key>(SDLK_LEFTBRACKET);

// Kept outside the fixture so the command callbacks hold no reference to a test object. It carries
// over between tests, so SetUp clears it.
std::vector<std::string> ran;

// Console lines land in commands of a namespace of their own, so nothing else in the process runs.
class DebugShortcutsTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    engine::Log::SetStderrEnabled(false);
    ran.clear();
    input_ = &engine::InputSystem::Install(engine());
    // Capturing the bare pointer is fine because it points to a string literal, which outlives the
    // loop. Running "shortcuttest.addgems 1000" appends "addgems 1000".
    for (const char* word : {"reset", "toggleui", "addgems", "spendgems", "slowdown"})
      DebugConsole::AddCommand(word, "", [word](int amount) { ran.push_back(word + (" " + std::to_string(amount))); },
                               "shortcuttest");
    // The binding for this command passes no argument, so a form without a parameter is registered
    // too. Otherwise an empty list in the shift test could just mean that the line did not fit the
    // command.
    DebugConsole::AddCommand("slowdown", "", [] { ran.push_back("slowdown"); }, "shortcuttest");
    GameObject::Create("Managers").AddComponent<DebugShortcuts>();
  }
  void TearDown() override {
    engine::Log::SetStderrEnabled(true);
    EngineFixture::TearDown();
  }
  // Down and up again within the next frame.
  void Press(Key key) {
    // As the release arrives in the same frame, a shortcut has to react to the press itself and
    // not to the key still being held.
    input_->Queue({engine::InputEventType::KeyDown, static_cast<int32_t>(key), {}});
    input_->Queue({engine::InputEventType::KeyUp, static_cast<int32_t>(key), {}});
  }
  void PressAndRunFrame(Key key) {
    Press(key);
    RunFrames(1);
  }
  // Only queues the change. Called before PressAndRunFrame, it is processed in the same frame as
  // the key and ahead of it, so the key already counts as shifted.
  void SetShift(bool held) {
    input_->Queue({held ? engine::InputEventType::KeyDown : engine::InputEventType::KeyUp,
                   static_cast<int32_t>(Key::LeftShift), {}});
  }

  engine::InputSystem* input_ = nullptr;
};

TEST_F(DebugShortcutsTest, ConsoleBindingRunsItsLineAndShiftRunsTheOther) {
  DebugShortcuts::Add(Key::G, "shortcuttest.addgems 1000", "shortcuttest.spendgems 1000");
  PressAndRunFrame(Key::G);
  SetShift(true);
  PressAndRunFrame(Key::G);
  RunFrames(1);  // no key down: nothing runs
  EXPECT_EQ(ran, (std::vector<std::string>{"addgems 1000", "spendgems 1000"}));
}

TEST_F(DebugShortcutsTest, ShiftDoesNothingForABindingWithoutAShiftCommand) {
  DebugShortcuts::Add(PERIOD, "shortcuttest.slowdown");
  int actions = 0;
  DebugShortcuts::Add(Key::X, "Start recording input", [&] { ++actions; });
  // With shift held, a binding that has no shift variant must stay silent instead of falling back
  // to its plain command. Releasing shift makes the same X binding work again, which shows that
  // the binding itself was sound.
  SetShift(true);
  PressAndRunFrame(PERIOD);
  PressAndRunFrame(Key::X);
  EXPECT_TRUE(ran.empty());
  EXPECT_EQ(actions, 0);
  SetShift(false);
  PressAndRunFrame(Key::X);
  EXPECT_EQ(actions, 1);
}

TEST_F(DebugShortcutsTest, ActionBindingWithShiftVariant) {
  // False stands for the plain action and true for the shift variant, so the order of runs can be
  // compared in one go.
  std::vector<bool> replays;
  DebugShortcuts::Add(Key::Z, "Start replaying input", [&] { replays.push_back(false); },
                      [&] { replays.push_back(true); });
  PressAndRunFrame(Key::Z);
  SetShift(true);
  PressAndRunFrame(Key::Z);
  EXPECT_EQ(replays, (std::vector<bool>{false, true}));
  // Shift was pressed but not released in this test, so it still counts as down after the frame.
  EXPECT_TRUE(DebugShortcuts::IsShiftKeyDown());
}

TEST_F(DebugShortcutsTest, ARecordedShiftIsReplayedWithTheKey) {
  DebugShortcuts::Add(Key::G, "shortcuttest.addgems 1000", "shortcuttest.spendgems 1000");
  std::string path = testing::TempDir() + "shift-replay.txt";
  {
    // The inner block ends the recorder's life before the same file is loaded for the replay.
    std::optional<engine::InputRecorder> recorder = engine::InputRecorder::Create(path);
    ASSERT_TRUE(recorder);
    using engine::InputEventType;
    auto key = [](InputEventType type, Key code) { return engine::InputEvent{type, static_cast<int32_t>(code), {}}; };
    // Shift goes down in frame 0, so G in frame 1 runs the shift line. Both are up in frame 2, and
    // G in frame 3 runs the plain line, giving spendgems before addgems. Using RightShift here
    // also covers the shift key that SetShift does not use.
    recorder->WriteFrame(0, {key(InputEventType::KeyDown, Key::RightShift)});
    recorder->WriteFrame(1, {key(InputEventType::KeyDown, Key::G)});
    recorder->WriteFrame(2, {key(InputEventType::KeyUp, Key::G), key(InputEventType::KeyUp, Key::RightShift)});
    recorder->WriteFrame(3, {key(InputEventType::KeyDown, Key::G)});
  }
  std::optional<engine::InputReplay> replay = engine::InputReplay::Load(path);
  ASSERT_TRUE(replay);
  input_->StartReplay(std::move(*replay));
  RunFrames(5);
  EXPECT_EQ(ran, (std::vector<std::string>{"spendgems 1000", "addgems 1000"}));
}

TEST_F(DebugShortcutsTest, ASecondBindingForAKeyIsRefusedAndTheFirstStillWorks) {
  DebugShortcuts::Add(Key::G, "shortcuttest.addgems 1000", "shortcuttest.spendgems 1000");
  // A key holds one binding across both kinds. G starts as a console shortcut and P as an action,
  // and each then refuses one newcomer of either kind, which makes four errors whose wording
  // depends on the kind already there.
  DebugShortcuts::Add(Key::G, "shortcuttest.addgems 5");
  bool actionRan = false;
  DebugShortcuts::Add(Key::G, "Take screenshot", [&] { actionRan = true; });
  DebugShortcuts::Add(Key::P, "Take screenshot", [&] { actionRan = true; });
  DebugShortcuts::Add(Key::P, "Toggle grayscale", [&] {});
  DebugShortcuts::Add(Key::P, "shortcuttest.addgems 5");
  EXPECT_EQ(log_.Texts(LogLevel::Error),
            (std::vector<std::string>{
                "Key G already is a console shortcut and command \"shortcuttest.addgems 5\" can't be attached to it",
                "Key G is registered as a console shortcut and the new action shortcut can't be attached to it",
                "Key P already is an action shortcut and the new action can't be attached to it",
                "Key P is registered as an action shortcut and console command \"shortcuttest.addgems 5\" can't be "
                "attached to it"}));
  PressAndRunFrame(Key::G);
  EXPECT_EQ(ran, (std::vector<std::string>{"addgems 1000"}));
  EXPECT_FALSE(actionRan);
  EXPECT_TRUE(DebugShortcuts::ConsoleShortcutExists(Key::G));
  EXPECT_FALSE(DebugShortcuts::ActionShortcutExists(Key::G));
  EXPECT_TRUE(DebugShortcuts::ActionShortcutExists(Key::P));
}

TEST_F(DebugShortcutsTest, NoShortcutRunsWhileTheLogWindowIsOpen) {
  DebugShortcuts::Add(Key::G, "shortcuttest.addgems 1000");
  int actions = 0;
  DebugShortcuts::Add(Key::M, "Show cursor", [&] { ++actions; });
  auto& window = GameObject::Create("Console").AddComponent<ConsoleLogWindow>();
  window.Open();
  ASSERT_TRUE(DebugConsole::IsVisible());
  // Both presses are consumed by a frame that runs with the window open, so the later frame has
  // nothing left to fire. M runs again only after a fresh press.
  Press(Key::G);
  PressAndRunFrame(Key::M);
  // A key pressed while the window was open does not fire once it closes.
  window.Close();
  RunFrames(1);
  EXPECT_TRUE(ran.empty());
  EXPECT_EQ(actions, 0);
  PressAndRunFrame(Key::M);
  EXPECT_EQ(actions, 1);
}

TEST_F(DebugShortcutsTest, DefaultsAreResetAndToggleUi) {
  EXPECT_TRUE(DebugShortcuts::ConsoleShortcutExists(Key::R));
  EXPECT_TRUE(DebugShortcuts::ConsoleShortcutExists(Key::U));
  // A new component starts the lists afresh.
  DebugShortcuts::Add(Key::G, "shortcuttest.addgems 1000");
  // The second component drops G from the static lists and puts the two defaults back, so bindings
  // must be added after the component exists.
  GameObject::Create("Other").AddComponent<DebugShortcuts>();
  EXPECT_FALSE(DebugShortcuts::ConsoleShortcutExists(Key::G));
  EXPECT_EQ(DebugShortcuts::GetHelpString(), "R: reset\nU: toggleui\n");
}

TEST_F(DebugShortcutsTest, HelpListsConsoleLinesThenActionsByDescription) {
  // These lines are only listed, not run, so they need no command behind them.
  DebugShortcuts::Add(Key::G, "addgems 1000", "spendgems 1000");
  DebugShortcuts::Add(LEFT_BRACKET, "previouslevel");
  // X is added before C and is listed before it, so the order is that of adding, not of the
  // alphabet. Console lines each end in a newline, while action lines are merely separated by one,
  // so the text has no final newline once there are actions.
  DebugShortcuts::Add(Key::X, "Start recording input", [] {});
  DebugShortcuts::Add(Key::C, "Toggle grayscale", [] {});
  EXPECT_EQ(DebugShortcuts::GetHelpString(),
            "R: reset\nU: toggleui\nG: addgems 1000 / spendgems 1000\n[: previouslevel\n"
            "X: Start recording input\nC: Toggle grayscale");
}

}  // namespace
