/*
 * Checks how elapsed time becomes a value: delay, relative and from tweens, easing, time scale,
 * loops and value types. Each test makes tweens, runs a whole number of 60-per-second frames
 * through the fixture and compares the result with one worked out by hand or by EvaluateEase.
 * FloatTo sets a linear ease, so tests of the default ease or of other types call Tween::To
 * directly. Some tests look at the manager itself: its update order, its capacity and what a
 * second Install does. The loop cases share one parameterised test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/tween/TweenFixture.h"

using engine::Ease;
using engine::LoopType;
using engine::TimeMode;
using engine::Tween;
using tween_testing::TweenFixture;

namespace {

class TweenTiming : public TweenFixture {};

TEST_F(TweenTiming, LinearTweenReachesItsEndAfterItsDurationAndGoes) {
  float value = 0;
  int completions = 0;
  Tween tween = FloatTo(value, 10, 1).OnComplete([&] { ++completions; });
  RunSeconds(0.5);
  EXPECT_NEAR(value, 5, 1e-3f);
  EXPECT_TRUE(tween.IsActive());
  EXPECT_TRUE(tween.IsPlaying());
  RunSeconds(0.5);
  EXPECT_FLOAT_EQ(value, 10);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(tween.IsActive());
  // Another second after the end shows that completion is not reported twice.
  RunSeconds(1);
  EXPECT_EQ(completions, 1);
}

// The start is read at 0.5 s, when the value is already 4. Half of the duration later it is 4 +
// (10 - 4) / 2 = 7.
TEST_F(TweenTiming, StartValueIsReadWhenTheDelayEnds) {
  float value = 0;
  Tween tween = FloatTo(value, 10, 1).SetDelay(0.5f);
  RunSeconds(0.25);
  value = 4;  // changed during the delay: the tween starts from here
  RunSeconds(0.25);
  EXPECT_NEAR(value, 4, 1e-3f);
  RunSeconds(0.5);
  EXPECT_NEAR(value, 7, 1e-3f);
  EXPECT_TRUE(tween.IsPlaying());
}

// The end is start plus change, 3 + 2 = 5, not 2.
TEST_F(TweenTiming, RelativeEndIsAChangeFromTheStart) {
  float value = 3;
  FloatTo(value, 2, 1).SetRelative();
  RunSeconds(1);
  EXPECT_FLOAT_EQ(value, 5);
}

// From swaps the roles: the given 0 becomes the start and the value held at the call, 1, becomes
// the end.
TEST_F(TweenTiming, FromTweenJumpsToTheGivenValueAndReturns) {
  float value = 1;
  FloatTo(value, 0, 1).From();
  EXPECT_FLOAT_EQ(value, 0);  // at once, before any frame
  RunSeconds(0.5);
  EXPECT_NEAR(value, 0.5f, 1e-3f);
  RunSeconds(0.5);
  EXPECT_FLOAT_EQ(value, 1);
}

// The start is 1 + 3 = 4, written at once, and the tween runs back to the original 1.
TEST_F(TweenTiming, RelativeFromStartsAtCurrentPlusChange) {
  float value = 1;
  FloatTo(value, 3, 1).From(true);
  EXPECT_FLOAT_EQ(value, 4);
  RunSeconds(1);
  EXPECT_FLOAT_EQ(value, 1);
}

// Halfway, out-quad gives 1 - 0.5 * 0.5 = 0.75, where a linear ease would give 0.5.
TEST_F(TweenTiming, DefaultEaseIsOutQuad) {
  float value = 0;
  Tween::To<float>([&] { return value; }, [&](float v) { value = v; }, 1, 1);
  RunSeconds(0.5);
  EXPECT_NEAR(value, 0.75f, 1e-3f);
}

// 0.1 s is 6 frames, a progress of 0.1. Comparing each tween with its own EvaluateEase call shows
// that the amplitude is passed on.
TEST_F(TweenTiming, ElasticAmplitudeReachesTheTween) {
  float plain = 0, wide = 0;
  FloatTo(plain, 1, 1).SetEase(Ease::OutElastic);
  FloatTo(wide, 1, 1).SetEase(Ease::OutElastic, 1.5f);
  RunSeconds(0.1);
  EXPECT_NEAR(plain, engine::EvaluateEase(Ease::OutElastic, 0.1f), 1e-3f);
  EXPECT_NEAR(wide, engine::EvaluateEase(Ease::OutElastic, 0.1f, 1.5f), 1e-3f);
}

// The curve's 2 units of time are squeezed into the 1 s duration: at 0.5 s it is read at time 1,
// its peak of 2. An ease may therefore overshoot the end value.
TEST_F(TweenTiming, CurveEaseIsStretchedOverTheDuration) {
  float value = 0;
  // A curve over 0..2 that peaks at 2 in its middle and settles at 1.
  engine::AnimationCurve curve({{0, 0, 2, 2}, {1, 2, 0, -1}, {2, 1, -1, -1}});
  FloatTo(value, 1, 1).SetEase(curve);
  RunSeconds(0.5);
  EXPECT_NEAR(value, 2, 1e-3f);
  RunSeconds(0.5);
  EXPECT_NEAR(value, 1, 1e-3f);
}

// The earlier linear ease from FloatTo stays, giving 0.5; a fall back to the default ease would
// give 0.75.
TEST_F(TweenTiming, EmptyCurveKeepsTheEase) {
  float value = 0;
  FloatTo(value, 1, 1).SetEase(engine::AnimationCurve());
  RunSeconds(0.5);
  EXPECT_NEAR(value, 0.5f, 1e-3f);
}

// In one real second the game clock advances 0.05 s, so the game tween is at 0.05 while the
// unscaled one has finished.
TEST_F(TweenTiming, UnscaledTweenIgnoresSlowMotion) {
  engine().clock().SetTimeScale(0.05f);
  float game = 0, unscaled = 0;
  FloatTo(game, 1, 1);
  Tween ui = FloatTo(unscaled, 1, 1).SetUpdate(TimeMode::Unscaled);
  RunSeconds(1);
  EXPECT_FLOAT_EQ(unscaled, 1);
  EXPECT_FALSE(ui.IsActive());
  EXPECT_NEAR(game, 0.05f, 1e-3f);
}

// With no game time passing, the tween neither moves nor ends, however many frames run.
TEST_F(TweenTiming, GameTimeTweenStandsStillAtTimeScaleZero) {
  engine().clock().SetTimeScale(0);
  float value = 0;
  Tween tween = FloatTo(value, 1, 1);
  RunSeconds(2);
  EXPECT_FLOAT_EQ(value, 0);
  EXPECT_TRUE(tween.IsActive());
}

// After 15 of 60 frames the exact value is 2.5. The recorded values must be in order, so rounding
// may repeat a number but not step back.
TEST_F(TweenTiming, IntTweenRoundsToNearest) {
  int value = 0;
  std::vector<int> seen;
  Tween::To<int>([&] { return value; },
                 [&](int v) {
                   value = v;
                   seen.push_back(v);
                 },
                 10, 1)
      .SetEase(Ease::Linear);
  RunSeconds(0.25);
  EXPECT_EQ(value, 3);  // 2.5 rounds away from zero
  RunSeconds(0.75);
  EXPECT_EQ(value, 10);
  EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
}

// Halfway through 0.5 s, red is (1 + 0.2) / 2 = 0.6 and alpha is 0.7 / 2 = 0.35, so each channel
// runs between its own start and end.
TEST_F(TweenTiming, ColourTweenMovesEveryChannel) {
  glm::vec4 colour(1, 1, 1, 0);
  Tween::To<glm::vec4>([&] { return colour; }, [&](glm::vec4 c) { colour = c; }, glm::vec4(0.2f, 0.2f, 0.2f, 0.7f),
                       0.5f)
      .SetEase(Ease::Linear);
  RunSeconds(0.25);
  EXPECT_NEAR(colour.r, 0.6f, 1e-3f);
  EXPECT_NEAR(colour.a, 0.35f, 1e-3f);
  RunSeconds(0.25);
  EXPECT_NEAR(colour.g, 0.2f, 1e-6f);
  EXPECT_NEAR(colour.a, 0.7f, 1e-6f);
}

// One frame is enough for both the end value and a single completion.
TEST_F(TweenTiming, ZeroDurationTweenEndsAtItsFirstUpdate) {
  float value = 0.5f;
  int completions = 0;
  FloatTo(value, 1, 0).OnComplete([&] { ++completions; });
  RunFrames(1);
  EXPECT_FLOAT_EQ(value, 1);
  EXPECT_EQ(completions, 1);
}

// The setter writes the name, so the journal shows the order in which the manager reaches the
// tweens in a frame.
TEST_F(TweenTiming, TweensUpdateInCreationOrder) {
  std::vector<std::string> journal;
  auto make = [&](const char* name) {
    return Tween::To<float>([] { return 0.0f; }, [&journal, name](float) { journal.push_back(name); }, 1, 1);
  };
  make("a");
  Tween b = make("b");
  make("c");
  RunFrames(1);
  EXPECT_EQ(journal, (std::vector<std::string>{"a", "b", "c"}));
  // A slot freed by b and taken by a new tween does not move it ahead of c.
  b.Kill();
  RunFrames(1);
  make("d");
  // Clearing here drops the names from the earlier frames, so the last check covers one frame.
  journal.clear();
  RunFrames(1);
  EXPECT_EQ(journal, (std::vector<std::string>{"a", "c", "d"}));
}

// The second Install returns the same manager and applies the new capacity, while the running
// tween stays alive.
TEST_F(TweenTiming, InstallingAgainKeepsTheManagerAndItsTweens) {
  float value = 0;
  Tween tween = FloatTo(value, 1, 1);
  EXPECT_EQ(&engine::TweenManager::Install(engine(), {10, 10}), &manager());
  EXPECT_EQ(manager().capacity().tweens, 10);
  EXPECT_TRUE(tween.IsActive());
}

// The third tween exceeds the capacity of 2, which doubles to 4 without losing the first two.
TEST_F(TweenTiming, CapacityGrowsWithAWarning) {
  manager().SetCapacity({2, 1});
  float values[3] = {0, 0, 0};
  // The loop variable must be a reference: FloatTo keeps a reference to the float, and a copy
  // would be gone after each pass.
  for (float& v : values) FloatTo(v, 1, 1);
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Warning, "Tween capacity of 2 reached: growing to 4"));
  EXPECT_EQ(manager().liveTweenCount(), 3);
  RunSeconds(1);
  for (float v : values) EXPECT_FLOAT_EQ(v, 1);
  EXPECT_EQ(manager().liveTweenCount(), 0);
}

// Filling both capacities exactly must not warn; growth starts with the next one after that.
TEST_F(TweenTiming, DefaultCapacityHoldsFourHundredTweensAndOneHundredFiftySequences) {
  EXPECT_EQ(manager().capacity().tweens, 400);
  EXPECT_EQ(manager().capacity().sequences, 150);
  float value = 0;
  for (int i = 0; i < 400; ++i) FloatTo(value, 1, 1);
  for (int i = 0; i < 150; ++i) engine::Sequence::Create();
  EXPECT_TRUE(log_.Texts(engine::LogLevel::Warning).empty());
}

// End values after every loop, linear 0 -> 1 in 1 s.
struct LoopCase {
  const char* name;
  LoopType type;
  int loops;
  // Value at 1.5 s, halfway through the second loop.
  float afterOneAndAHalf;
  float atEnd;
};

void PrintTo(const LoopCase& c, std::ostream* os) { *os << c.name; }

class TweenLoops : public TweenFixture, public ::testing::WithParamInterface<LoopCase> {};

// One loop has ended at 1.5 s, so one step has fired. The second run covers the remaining time,
// for example 3 - 1.5 = 1.5 s, and the last loop counts as a step as well.
TEST_P(TweenLoops, ValuesAcrossLoops) {
  const LoopCase& c = GetParam();
  float value = 0;
  int steps = 0, completions = 0;
  Tween tween = FloatTo(value, 1, 1)
                    .SetLoops(c.loops, c.type)
                    .OnStepComplete([&] { ++steps; })
                    .OnComplete([&] { ++completions; });
  RunSeconds(1.5);
  EXPECT_NEAR(value, c.afterOneAndAHalf, 1e-3f);
  EXPECT_EQ(steps, 1);
  RunSeconds(c.loops - 1.5);
  EXPECT_NEAR(value, c.atEnd, 1e-4f);
  EXPECT_EQ(steps, c.loops);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(tween.IsActive());
}

// Yoyo ends at 0 after an even number of loops and at 1 after an odd one. Incremental starts each
// loop where the last one ended, so it shows 1 + 0.5 = 1.5 midway and ends at 3.
INSTANTIATE_TEST_SUITE_P(Types, TweenLoops,
                         ::testing::Values(LoopCase{"RestartThree", LoopType::Restart, 3, 0.5f, 1},
                                           LoopCase{"YoyoTwoGoesThereAndBack", LoopType::Yoyo, 2, 0.5f, 0},
                                           LoopCase{"YoyoThreeEndsThere", LoopType::Yoyo, 3, 0.5f, 1},
                                           LoopCase{"IncrementalThreeAddsUp", LoopType::Incremental, 3, 1.5f, 3}),
                         [](const ::testing::TestParamInfo<LoopCase>& info) { return std::string(info.param.name); });

// A quarter of the way back, the ease is read at 0.75, giving 0.5625. Easing the return afresh
// would give 1 - 0.0625 = 0.9375.
TEST_F(TweenTiming, YoyoMirrorsTheEaseOnTheWayBack) {
  float value = 0;
  FloatTo(value, 1, 1).SetEase(Ease::InQuad).SetLoops(2, LoopType::Yoyo);
  RunSeconds(1.25);
  EXPECT_NEAR(value, engine::EvaluateEase(Ease::InQuad, 0.75f), 1e-3f);
}

// 10.25 s holds 20 full loops of 0.5 s plus half of another, hence 20 steps and a value of 0.5.
TEST_F(TweenTiming, EndlessLoopsNeverComplete) {
  float value = 0;
  int steps = 0;
  Tween tween = FloatTo(value, 1, 0.5f).SetLoops(-1, LoopType::Yoyo).OnStepComplete([&] { ++steps; });
  RunSeconds(10.25);
  EXPECT_TRUE(tween.IsActive());
  EXPECT_EQ(steps, 20);
  EXPECT_NEAR(value, 0.5f, 1e-3f);
}

// Five finished loops add 2 each and the half loop adds 1, which makes 11.
TEST_F(TweenTiming, IncrementalEndlessLoopsKeepAdding) {
  float value = 0;
  FloatTo(value, 2, 1).SetRelative().SetLoops(-1, LoopType::Incremental);
  RunSeconds(5.5);
  EXPECT_NEAR(value, 11, 1e-2f);
}

// At 2.5 s the tween is halfway through its second loop; a second delay would leave it waiting at
// that moment.
TEST_F(TweenTiming, DelayRunsOnceNotPerLoop) {
  float value = 0;
  FloatTo(value, 1, 1).SetDelay(1).SetLoops(2, LoopType::Restart);
  RunSeconds(1.5);
  EXPECT_NEAR(value, 0.5f, 1e-3f);
  RunSeconds(1);
  EXPECT_NEAR(value, 0.5f, 1e-3f);
}

// The tween must use unscaled time, or it would slow itself down as it lowers the scale. Halfway,
// the scale is (1 + 0.05) / 2 = 0.525, and 2 s at 60 frames give 120 updates.
TEST_F(TweenTiming, TimeScaleTweenDrivenByUnscaledTime) {
  // Slow motion: the clock's own time scale falls to 0.05 in 2 s however slow the game gets.
  auto& clock = engine().clock();
  int updates = 0;
  Tween::To<float>([&] { return clock.timeScale(); },
                   [&](float s) {
                     clock.SetTimeScale(s);
                     ++updates;
                   },
                   0.05f, 2)
      .SetEase(Ease::Linear)
      .SetUpdate(TimeMode::Unscaled);
  RunSeconds(1);
  EXPECT_NEAR(clock.timeScale(), 0.525f, 1e-3f);
  RunSeconds(1);
  EXPECT_FLOAT_EQ(clock.timeScale(), 0.05f);
  EXPECT_EQ(updates, 120);
}

}  // namespace
