/*
 * Checks how the clock turns frame times into game time, real time and physics steps.
 */
#include <gtest/gtest.h>

#include "engine/core/Clock.h"

using engine::Clock;

TEST(Clock, PhysicsStepsFollowGameTime) {
  Clock clock;
  clock.SetVirtualFrameTime(1.0 / 60.0);
  int steps = 0;
  for (int i = 0; i < 60; ++i) {
    clock.BeginFrame(0);
    steps += clock.TakePhysicsSteps();
  }
  // 60 frames of 1/60 s make one second, or 50 steps of 0.02 s. At scale 0.1 the same frames give
  // 0.1 s and 5 steps, while real time runs on to 2 s.
  EXPECT_EQ(steps, 50);

  clock.SetTimeScale(0.1f);
  steps = 0;
  for (int i = 0; i < 60; ++i) {
    clock.BeginFrame(0);
    steps += clock.TakePhysicsSteps();
  }
  EXPECT_EQ(steps, 5) << "slow motion slows physics";
  EXPECT_NEAR(clock.realtime(), 2.0, 1e-9);
  EXPECT_NEAR(clock.time(), 1.1, 1e-5);
}

TEST(Clock, ALongStallIsCappedForGameTimeOnly) {
  Clock clock;
  clock.BeginFrame(5.0);
  EXPECT_FLOAT_EQ(clock.deltaTime(), Clock::MAX_DELTA);
  EXPECT_FLOAT_EQ(clock.unscaledDeltaTime(), 5.0f);
}

TEST(Clock, AFastTimeScaleAdvancesAFrameByTheCapAtMost) {
  struct Case {
    float scale;
    double frame;
    float delta;
  };
  // The cap applies after scaling: 4 * 0.05 = 0.2 passes unchanged, while 8 * 1 is cut.
  for (const Case& c : {Case{4, 0.05, 0.2f}, Case{65536, 1.0 / 60, Clock::MAX_DELTA}, Case{8, 1, Clock::MAX_DELTA},
                        Case{0.5f, 0.5, 0.25f}}) {
    Clock clock;
    clock.SetTimeScale(c.scale);
    clock.BeginFrame(c.frame);
    EXPECT_FLOAT_EQ(clock.deltaTime(), c.delta) << c.scale << " x " << c.frame;
    EXPECT_FLOAT_EQ(clock.timeScale(), c.scale);
    EXPECT_LE(clock.TakePhysicsSteps(), 17);
  }
}
