#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "kernel/time/GameTime.h"
#include "tests/support/EngineFixture.h"

using engine::GameObject;

namespace {

class GameTimeTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    GameTime::ResetForTests();
    GameObject::Create("Managers").AddComponent<GameTime>();
  }
  void RunFrameOf(double seconds) {
    engine().clock().SetVirtualFrameTime(seconds);
    RunFrames(1);
  }
};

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
  RunFrameOf(1.0 / 30);
  EXPECT_EQ(GameTime::FrameEquivalence(), 4);
}

TEST_F(GameTimeTest, SlowDownAndSpeedUpHalveAndDoubleTheTimeScale) {
  GameTime::SlowDown();
  GameTime::SlowDown();
  EXPECT_FLOAT_EQ(engine().clock().timeScale(), 0.25f);
  GameTime::SpeedUp();
  EXPECT_FLOAT_EQ(engine().clock().timeScale(), 0.5f);
}

}  // namespace
