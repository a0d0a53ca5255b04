/*
 * Checks what ends, pauses, restarts or moves a running tween, and which callbacks fire on the
 * way. Most tests make a tween with the fixture's FloatTo, step the engine through virtual time
 * with RunSeconds, act on the Tween handle and then compare the float the tween writes with a
 * value worked out from the elapsed time. The manager does the updating, so values move during
 * those steps or in the control calls that write at once, such as Complete, Goto and Restart. The
 * later tests cover ending by target, by linked object, through an empty handle and with no
 * manager installed.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "tests/engine/tween/TweenFixture.h"

using engine::GameObject;
using engine::LoopType;
using engine::Tween;
using tween_testing::TweenFixture;

namespace {

// Records which callbacks of a tween fired, in order.
struct CallbackJournal {
  // The callbacks capture this, so the journal must stay where it is until the tween has ended.
  // The tests here end each watched tween while its journal is still in scope.
  std::vector<std::string> entries;
  // Adds the four recording callbacks by chaining and returns the handle, so it can wrap a tween
  // that already has its loops or link set.
  Tween Watch(Tween tween) {
    return tween.OnStart([this] { entries.push_back("start"); })
        .OnStepComplete([this] { entries.push_back("step"); })
        .OnComplete([this] { entries.push_back("complete"); })
        .OnKill([this] { entries.push_back("kill"); });
  }
};

using Journal = std::vector<std::string>;

// What each way of ending a tween fires, and where it leaves the value (0 -> 1 in 1 s, stopped
// at 0.5 s).
struct EndingCase {
  const char* name;
  std::function<void(Tween&)> end;
  Journal fired;
  float value;
};

void PrintTo(const EndingCase& c, std::ostream* os) { *os << c.name; }

class TweenEndings : public TweenFixture, public ::testing::WithParamInterface<EndingCase> {};

// At 60 frames per second 0.5 s is 30 frames, so each case ends the tween at value 0.5. The
// further second runs past the natural end at 1 s, so a tween that was still alive would add
// entries or move on.
TEST_P(TweenEndings, CallbacksAndValue) {
  float value = 0;
  CallbackJournal journal;
  Tween tween = journal.Watch(FloatTo(value, 1, 1));
  RunSeconds(0.5);
  GetParam().end(tween);
  EXPECT_EQ(journal.entries, GetParam().fired);
  EXPECT_NEAR(value, GetParam().value, 1e-3f);
  EXPECT_FALSE(tween.IsActive());
  RunSeconds(1);
  EXPECT_EQ(journal.entries, GetParam().fired);  // nothing more after the end
}

// Ending early with completion fires complete and kill but no step, unlike the natural end. In the
// KillAllByTarget case the handle's own address serves as the target: SetTarget returns a
// reference, so the address of its result is the one just set.
INSTANTIATE_TEST_SUITE_P(
    Ways, TweenEndings,
    ::testing::Values(EndingCase{"KillStopsWhereItIs", [](Tween& t) { t.Kill(); }, {"start", "kill"}, 0.5f},
                      EndingCase{"KillWithCompleteJumpsToTheEnd",
                                 [](Tween& t) { t.Kill(true); },
                                 {"start", "complete", "kill"},
                                 1},
                      EndingCase{"CompleteJumpsToTheEnd",
                                 [](Tween& t) { t.Complete(); },
                                 {"start", "complete", "kill"},
                                 1},
                      EndingCase{"KillAllByTarget",
                                 [](Tween& t) { Tween::KillAll(&t.SetTarget(&t), false); },
                                 {"start", "kill"},
                                 0.5f}),
    [](const ::testing::TestParamInfo<EndingCase>& info) { return std::string(info.param.name); });

class TweenControl : public TweenFixture {};

// Two loops of 0.5 s fill the second. The last loop fires its step too, before complete, which
// gives two steps rather than one.
TEST_F(TweenControl, NaturalEndFiresStepCompleteThenKill) {
  float value = 0;
  CallbackJournal journal;
  journal.Watch(FloatTo(value, 1, 0.5f).SetLoops(2));
  RunSeconds(1);
  EXPECT_EQ(journal.entries, (Journal{"start", "step", "step", "complete", "kill"}));
}

// A loop count of -1 has no end to jump to, so Complete leaves the tween running at 0.5, and
// Kill(true) ends it without firing complete.
TEST_F(TweenControl, CompleteOnEndlessLoopsDoesNothing) {
  float value = 0;
  CallbackJournal journal;
  Tween tween = journal.Watch(FloatTo(value, 1, 1).SetLoops(-1));
  RunSeconds(0.5);
  tween.Complete();
  EXPECT_TRUE(tween.IsActive());
  EXPECT_NEAR(value, 0.5f, 1e-3f);
  tween.Kill(true);  // no end to complete to: just goes
  EXPECT_EQ(journal.entries, (Journal{"start", "kill"}));
}

// Complete skips the 3 s delay but must still read the start value, because the relative end
// depends on it: 2 + 1 = 3.
TEST_F(TweenControl, CompleteBeforeTheFirstFrameReadsTheStartFirst) {
  float value = 2;
  Tween tween = FloatTo(value, 1, 1).SetRelative().SetDelay(3);
  tween.Complete();
  EXPECT_FLOAT_EQ(value, 3);
}

// The handle is declared first and assigned afterwards because the lambda captures the variable by
// reference and needs it to hold the tween by the time of the third update. The value is written
// before the update callback runs, so the third frame's 3/60 = 0.05 stays.
TEST_F(TweenControl, KilledFromItsOwnUpdateCallback) {
  float value = 0;
  int updates = 0, kills = 0;
  Tween tween;
  tween = FloatTo(value, 1, 1)
              .OnUpdate([&] {
                if (++updates == 3) tween.Kill();
              })
              .OnKill([&] { ++kills; });
  RunSeconds(1);
  EXPECT_EQ(updates, 3);
  EXPECT_EQ(kills, 1);
  EXPECT_NEAR(value, 3.0f / 60, 1e-4f);
}

// The tween made inside the callback must survive the removal of the one that is ending. It gets
// no update in that frame, so it needs the full 30 frames of the next run to go from 1 to 0.
TEST_F(TweenControl, CompleteCallbackStartsANewTweenInTheFreedSlot) {
  float value = 0;
  Tween next;
  Tween first = FloatTo(value, 1, 0.5f).OnComplete([&] {
    first.Kill();  // already on its way out: harmless
    next = FloatTo(value, 0, 0.5f);
  });
  RunSeconds(0.5);
  EXPECT_FALSE(first.IsActive());
  EXPECT_TRUE(next.IsActive());
  EXPECT_FLOAT_EQ(value, 1);  // the new tween starts with the next frame
  RunSeconds(0.5);
  EXPECT_FLOAT_EQ(value, 0);
  EXPECT_FALSE(next.IsActive());
}

// Tweens update in creation order, so the first one's callback kills the second before its first
// write, and b never leaves 0.
TEST_F(TweenControl, CallbackKillsATweenThatUpdatesLaterInTheSameFrame) {
  float a = 0, b = 0;
  Tween second;
  FloatTo(a, 1, 1).OnUpdate([&] { second.Kill(); });
  second = FloatTo(b, 1, 1);
  RunSeconds(0.5);
  EXPECT_FLOAT_EQ(b, 0);
  EXPECT_FALSE(second.IsActive());
}

// The log is cleared first so that the count of one entry covers just this exception. Stderr
// output is off while the expected error is raised, and on again before the checks.
TEST_F(TweenControl, ThrowingCallbackIsLoggedAndTheTweenGoesOn) {
  log_.Clear();
  engine::Log::SetStderrEnabled(false);
  float value = 0;
  Tween tween = FloatTo(value, 1, 1).OnStart([] { throw std::runtime_error("boom"); });
  RunSeconds(0.5);
  engine::Log::SetStderrEnabled(true);
  EXPECT_TRUE(tween.IsActive());
  EXPECT_NEAR(value, 0.5f, 1e-3f);
  // ASSERT stops the test here if the log is empty, since the next line reads entry 0.
  ASSERT_EQ(log_.entries().size(), 1u);
  EXPECT_EQ(log_.entries()[0].level, engine::LogLevel::Exception);
}

// A throw in the setter ends the tween, unlike a throw in OnStart. The healthy tween made after it
// still reaches its end in the same run.
TEST_F(TweenControl, ThrowingSetterDropsOnlyThatTween) {
  engine::Log::SetStderrEnabled(false);
  float value = 0;
  Tween bad = Tween::To<float>([] { return 0.0f; }, [](float) { throw std::runtime_error("gone"); }, 1, 1);
  FloatTo(value, 1, 1);
  RunSeconds(1);
  engine::Log::SetStderrEnabled(true);
  EXPECT_FALSE(bad.IsActive());
  EXPECT_FLOAT_EQ(value, 1);
  EXPECT_FALSE(log_.entries().empty());
}

// A paused tween is not playing but stays active. The paused second adds nothing: 0.25 + 0.5 =
// 0.75.
TEST_F(TweenControl, PauseHoldsAndPlayResumes) {
  float value = 0;
  Tween tween = FloatTo(value, 1, 1);
  RunSeconds(0.25);
  tween.Pause();
  EXPECT_FALSE(tween.IsPlaying());
  EXPECT_TRUE(tween.IsActive());
  RunSeconds(1);
  EXPECT_NEAR(value, 0.25f, 1e-3f);
  tween.Play();
  RunSeconds(0.5);
  EXPECT_NEAR(value, 0.75f, 1e-3f);
}

// After 2 s, 0.5 s went to the delay and 1.5 s to incremental loops, so the value is 1.5. Restart
// writes 0 at once; 0.75 s later, less the delay, it is 0.25. Restart(false) skips the delay and
// gets there in 0.25 s. OnStart does not fire again for either restart.
TEST_F(TweenControl, RestartPutsTheStartValueBackAndWaitsTheDelayAgain) {
  float value = 0;
  int starts = 0;
  Tween tween = FloatTo(value, 1, 1).SetDelay(0.5f).SetLoops(3, LoopType::Incremental).OnStart([&] { ++starts; });
  RunSeconds(2);
  EXPECT_NEAR(value, 1.5f, 1e-3f);
  tween.Restart();
  EXPECT_FLOAT_EQ(value, 0);
  RunSeconds(0.25);
  EXPECT_FLOAT_EQ(value, 0);
  RunSeconds(0.5);
  EXPECT_NEAR(value, 0.25f, 1e-3f);
  tween.Restart(false);
  RunSeconds(0.25);
  EXPECT_NEAR(value, 0.25f, 1e-3f);
  EXPECT_EQ(starts, 1);
}

// Positions count across loops: 1.25 s is 0.25 s into the yoyo's way back, hence 1 - 0.25 = 0.75.
TEST_F(TweenControl, GotoSetsTheValueAndPausesUnlessAskedToPlay) {
  float value = 0;
  Tween tween = FloatTo(value, 1, 1).SetLoops(2, LoopType::Yoyo);
  tween.Goto(1.25f);
  EXPECT_NEAR(value, 0.75f, 1e-5f);
  EXPECT_FALSE(tween.IsPlaying());
  RunSeconds(0.5);
  EXPECT_NEAR(value, 0.75f, 1e-5f);
  tween.Goto(0.5f, true);
  EXPECT_NEAR(value, 0.5f, 1e-5f);
  RunSeconds(0.25);
  EXPECT_NEAR(value, 0.75f, 1e-3f);
  EXPECT_NEAR(tween.Elapsed(), 0.75f, 1e-3f);
}

// A position past the duration, here 5 for a 1 s tween, lands on the end value and completes the
// tween.
TEST_F(TweenControl, GotoTheEndCompletes) {
  float value = 0;
  int completions = 0;
  Tween tween = FloatTo(value, 1, 1).OnComplete([&] { ++completions; });
  tween.Goto(5);
  EXPECT_FLOAT_EQ(value, 1);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(tween.IsActive());
}

// The result is the number of tweens killed. It includes the one still waiting in its delay, and a
// null target matches none.
TEST_F(TweenControl, KillAllTakesOnlyTheTargetsTweens) {
  int mine = 0, other = 0;
  float a = 0, b = 0, c = 0;
  FloatTo(a, 1, 1).SetTarget(&mine);
  FloatTo(b, 1, 1).SetTarget(&mine).SetDelay(1);
  Tween kept = FloatTo(c, 1, 1).SetTarget(&other);
  RunSeconds(0.5);
  EXPECT_EQ(Tween::KillAll(&mine), 2);
  EXPECT_EQ(Tween::KillAll(&mine), 0);
  EXPECT_EQ(Tween::KillAll(nullptr), 0);
  EXPECT_TRUE(kept.IsActive());
  EXPECT_EQ(manager().liveTweenCount(), 1);
}

TEST_F(TweenControl, KillAllWithCompleteFinishesThem) {
  int target = 0;
  float value = 0;
  int completions = 0;
  FloatTo(value, 1, 1).SetTarget(&target).OnComplete([&] { ++completions; });
  Tween::KillAll(&target, true);
  EXPECT_FLOAT_EQ(value, 1);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenControl, LinkedTweenDiesWithItsObject) {
  GameObject& object = GameObject::Create("linked");
  float value = 0;
  CallbackJournal journal;
  Tween tween = journal.Watch(FloatTo(value, 1, 1).SetLink(&object));
  RunSeconds(0.5);
  GameObject::Destroy(&object);
  RunFrames(2);
  EXPECT_FALSE(tween.IsActive());
  EXPECT_EQ(journal.entries, (Journal{"start", "kill"}));
  EXPECT_LT(value, 0.6f);
}

// Setters on a default handle must still return something to chain on, and the control calls must
// do nothing.
TEST_F(TweenControl, EmptyHandleIsDeadAndHarmless) {
  Tween none;
  EXPECT_FALSE(none.IsActive());
  EXPECT_FALSE(none.IsPlaying());
  none.SetEase(engine::Ease::InQuad).SetLoops(3).OnComplete([] {});
  none.Play();
  none.Restart();
  none.Goto(1);
  none.Complete();
  none.Kill(true);
  EXPECT_EQ(none.Duration(), 0);
}

// Four loops of 0.5 s give 2 s in all; passing false asks for one loop.
TEST_F(TweenControl, DurationCountsLoops) {
  float value = 0;
  Tween tween = FloatTo(value, 1, 0.5f).SetLoops(4, LoopType::Yoyo);
  EXPECT_FLOAT_EQ(tween.Duration(), 2);
  EXPECT_FLOAT_EQ(tween.Duration(false), 0.5f);
}

// Plain TEST is used because TweenFixture's SetUp would install a manager. The factory reports the
// error in the log and returns an inactive handle instead of throwing.
TEST(TweenWithoutManager, FactoriesLogAndReturnADeadHandle) {
  engine::LogCapture log;
  engine::Log::SetStderrEnabled(false);
  engine::Engine engine;
  float value = 0;
  Tween tween = Tween::To<float>([&] { return value; }, [&](float v) { value = v; }, 1, 1);
  engine::Log::SetStderrEnabled(true);
  EXPECT_FALSE(tween.IsActive());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "No tween manager is running: the tween is not made"));
}

}  // namespace
