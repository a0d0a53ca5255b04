/*
 * Checks the game's time values against a virtual clock, and the debug commands and keys that
 * change the time scale. The first fixture resets the static time state, then tests run frames of
 * chosen lengths and read the scaled, unscaled and real times. The second adds the input system,
 * the loading queue and the shortcut component, because the commands and key bindings exist only
 * after GameTime's loading step has run.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL_keycode.h>

#include "engine/input/InputSystem.h"
#include "engine/scene/GameObject.h"
#include "kernel/console/DebugConsole.h"
#include "kernel/console/DebugShortcuts.h"
#include "kernel/loading/ResourceManager.h"
#include "kernel/time/GameTime.h"
#include "tests/support/EngineFixture.h"

using engine::GameObject;

namespace {

class GameTimeTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // GameTime keeps its totals in static state, so without the reset the time since start would
    // include earlier tests.
    GameTime::ResetForTests();
    GameObject::Create("Managers").AddComponent<GameTime>();
  }
  // The frame length stays set afterwards, so a later plain RunFrames would use it too.
  void RunFrameOf(double seconds) {
    engine().clock().SetVirtualFrameTime(seconds);
    RunFrames(1);
  }
};

// The limit is 1/15, about 0.0667 seconds. It applies to the unscaled and real times as well, so a
// half-second hitch does not show up in them either.
TEST_F(GameTimeTest, ALongFrameAddsAtMostOneFifteenthOfASecond) {
  RunFrameOf(0.5);
  EXPECT_FLOAT_EQ(GameTime::DeltaTime(), 0.06666667f);
  EXPECT_FLOAT_EQ(GameTime::UnscaledDeltaTime(), 0.06666667f);
  EXPECT_FLOAT_EQ(GameTime::TimeSinceStart(), 0.06666667f);
  EXPECT_FLOAT_EQ(GameTime::UnscaledTimeSinceStart(), 0.06666667f);
  EXPECT_FLOAT_EQ(GameTime::RealTimeSinceStart(), 0.06666667f);
}

TEST_F(GameTimeTest, TimeScaleZeroStopsGameTimeOnly) {
  engine().clock().SetTimeScale(0);
  // Frames of 0.05 seconds stay below the 1/15 limit, so the unscaled time adds up to the full 10
  // x 0.05 = 0.5.
  for (int i = 0; i < 10; ++i) RunFrameOf(0.05);
  EXPECT_EQ(GameTime::DeltaTime(), 0.0f);
  EXPECT_EQ(GameTime::TimeSinceStart(), 0.0f);
  EXPECT_NEAR(GameTime::UnscaledTimeSinceStart(), 0.5f, 1e-5f);
  EXPECT_EQ(GameTime::RealTimeSinceStart(), GameTime::UnscaledTimeSinceStart());
}

TEST_F(GameTimeTest, SlowMotionScalesTheDelta) {
  engine().clock().SetTimeScale(0.1f);
  RunFrameOf(0.05);
  EXPECT_FLOAT_EQ(GameTime::DeltaTime(), 0.005f);
  EXPECT_FLOAT_EQ(GameTime::UnscaledDeltaTime(), 0.05f);
}

// At a target of 60 frames per second, 1/30 of a second is worth two frames. A frame of 1/120 is
// worth half but still counts as one and leaves no remainder, so after three of them the next 1/30
// gives 2 again and not 3.
TEST_F(GameTimeTest, FrameEquivalenceCountsWholeTargetFrames) {
  RunFrameOf(1.0 / 30);
  EXPECT_EQ(GameTime::FrameEquivalence(), 2);
  EXPECT_EQ(GameTime::FrameEquivalence(), 2);  // once per frame, time added once
  EXPECT_EQ(GameTime::UnscaledFrameEquivalence(), 2);
  for (int i = 0; i < 3; ++i) {
    RunFrameOf(1.0 / 120);
    EXPECT_EQ(GameTime::FrameEquivalence(), 1);  // a short frame still counts one, emptying the timer
  }
  RunFrameOf(1.0 / 30);
  EXPECT_EQ(GameTime::FrameEquivalence(), 2);
}

TEST_F(GameTimeTest, FrameEquivalenceFollowsTheTargetFrameRate) {
  engine().clock().SetTargetFrameRate(120);
  // The same 1/30 of a second at 120 frames per second is 120 / 30 = 4 frames.
  RunFrameOf(1.0 / 30);
  EXPECT_EQ(GameTime::FrameEquivalence(), 4);
}

// The scale goes 1, 0.5, 0.25 and back to 0.5, so one speed-up exactly undoes one slow-down.
TEST_F(GameTimeTest, SlowDownAndSpeedUpHalveAndDoubleTheTimeScale) {
  GameTime::SlowDown();
  GameTime::SlowDown();
  EXPECT_FLOAT_EQ(engine().clock().timeScale(), 0.25f);
  GameTime::SpeedUp();
  EXPECT_FLOAT_EQ(engine().clock().timeScale(), 0.5f);
}

// The loading step of a start-up scene's GameTime registers "time.slowdown" and "time.speedup"
// and binds Period and Slash to them.
class GameTimeDebugCommands : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    input_ = &engine::InputSystem::Install(engine());
    auto& managers = GameObject::Create("Managers");
    loading_ = &managers.AddComponent<ResourceManager>();
    managers.AddComponent<DebugShortcuts>();
    managers.AddComponent<GameTime>();
    // One frame lets GameTime queue its loading step. The queue is not processed here, so tests
    // can look at the state before the commands exist.
    RunFrames(1);
  }
  void RunLoadingQueue() {
    loading_->ProcessLoadingQueue();
    RunFrames(4);
    ASSERT_TRUE(loading_->IsLoadingDone());
  }
  void Press(SDL_Keycode key) {
    // Press and release are queued together and handled within one frame, so each call counts as
    // one press and leaves no key held.
    input_->Queue({engine::InputEventType::KeyDown, key, {}});
    input_->Queue({engine::InputEventType::KeyUp, key, {}});
    RunFrames(1);
  }
  float TimeScale() { return engine().clock().timeScale(); }

  engine::InputSystem* input_ = nullptr;
  ResourceManager* loading_ = nullptr;
};

// Each press doubles the time scale; the game time of a frame, and so its physics steps, stay
// bounded however often "/" was pressed.
TEST_F(GameTimeDebugCommands, AReplayPressingSlashTwentyTimesKeepsEveryFrameBounded) {
  RunLoadingQueue();
  std::string path = testing::TempDir() + "speedup-replay.txt";
  {
    // The recorder lives in its own block so that it is destroyed, and its file finished, before
    // the replay loads that file.
    std::optional<engine::InputRecorder> recorder = engine::InputRecorder::Create(path);
    ASSERT_TRUE(recorder);
    for (int press = 0; press < 20; ++press) {
      // Key down goes on even frames and key up on odd ones, so twenty presses fill frames 0 to
      // 39.
      recorder->WriteFrame(2 * press, {{engine::InputEventType::KeyDown, SDLK_SLASH, {}}});
      recorder->WriteFrame(2 * press + 1, {{engine::InputEventType::KeyUp, SDLK_SLASH, {}}});
    }
  }
  std::optional<engine::InputReplay> replay = engine::InputReplay::Load(path);
  ASSERT_TRUE(replay);
  input_->StartReplay(std::move(*replay));
  double before = engine().clock().time();
  // Sixty frames cover the forty recorded ones and leave twenty more at the highest scale, where
  // an unbounded delta would show.
  for (int frame = 0; frame < 60; ++frame) {
    RunFrames(1);
    EXPECT_LE(engine().clock().deltaTime(), engine::Clock::MAX_DELTA);
  }
  // Twenty doublings of 1 give 2^20 = 1,048,576. Only the delta of a frame is limited, not the
  // scale.
  EXPECT_FLOAT_EQ(TimeScale(), 1048576.0f);  // the scale itself is kept
  EXPECT_LE(engine().clock().time() - before, 60 * engine::Clock::MAX_DELTA + 1e-3);
}

TEST_F(GameTimeDebugCommands, QueuesOneStepUnderItsTypeName) {
  EXPECT_EQ(loading_->loadingStepCount(), 0);  // counted when processing starts
  // The first step runs inside this call, so the finished count is already 1 without a frame in
  // between.
  loading_->ProcessLoadingQueue();
  EXPECT_EQ(loading_->loadingStepCount(), 1);
  EXPECT_EQ(loading_->loadingStepsFinished(), 1);
}

TEST_F(GameTimeDebugCommands, ConsoleCommandsHalveAndDoubleTheTimeScaleWithoutBounds) {
  RunLoadingQueue();
  DebugConsole::Execute("time.slowdown");
  // The command also works without its "time." prefix, so these two calls halve the scale twice.
  DebugConsole::Execute("slowdown");
  EXPECT_FLOAT_EQ(TimeScale(), 0.25f);
  DebugConsole::Execute("speedup");
  EXPECT_FLOAT_EQ(TimeScale(), 0.5f);
  // Forty halvings of 0.5 give 2^-41, about 4.5e-13: tiny, but still above zero in a float, so
  // speeding up can bring it back.
  for (int i = 0; i < 40; ++i) DebugConsole::Execute("time.slowdown");
  EXPECT_GT(TimeScale(), 0.0f);
  EXPECT_LT(TimeScale(), 1e-9f);
}

TEST_F(GameTimeDebugCommands, PeriodSlowsDownAndSlashSpeedsUp) {
  Press(SDLK_PERIOD);
  EXPECT_FLOAT_EQ(TimeScale(), 1.0f);  // nothing bound before the loading step
  RunLoadingQueue();
  Press(SDLK_PERIOD);
  EXPECT_FLOAT_EQ(TimeScale(), 0.5f);
  Press(SDLK_SLASH);
  Press(SDLK_SLASH);
  EXPECT_FLOAT_EQ(TimeScale(), 2.0f);
  // The keys are bound as console shortcuts that run a command, not as action shortcuts, so the
  // two lookups give different answers.
  EXPECT_FALSE(DebugShortcuts::ActionShortcutExists(static_cast<engine::Key>(SDLK_PERIOD)));
  EXPECT_TRUE(DebugShortcuts::ConsoleShortcutExists(static_cast<engine::Key>(SDLK_SLASH)));
}

}  // namespace
