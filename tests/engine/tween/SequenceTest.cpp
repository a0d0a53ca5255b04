/*
 * Builds timelines from tweens, intervals and callbacks, plays them for given times and checks the
 * animated floats and the callbacks fired. Append puts a part at the current end, Join starts it
 * together with the part appended before, and Insert places it at an absolute time. Once added, a
 * part is driven by its sequence, which decides its clock, pause state and lifetime. A sequence
 * accepts parts until it starts playing or is itself put into another sequence.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/tween/TweenFixture.h"

using engine::Ease;
using engine::LoopType;
using engine::Sequence;
using engine::TimeMode;
using engine::Tween;
using tween_testing::TweenFixture;

namespace {

class SequenceTest : public TweenFixture {
 protected:
  float x = 0;
  float y = 0;
  // Filled by the callbacks in firing order, so comparing the list checks both order and count.
  std::vector<std::string> calls;

  // Interval 0.5; x to 1 in 1 s with y to 2 in 0.5 s joined; x back to 0 at 2 s in 0.5 s;
  // callbacks at 1 s and at the end (2.5 s).
  Sequence MakeTimeline() {
    Sequence s = Sequence::Create();
    // The order of calls matters. After the first Append the end is at 1.5 s; the Insert at 2 s
    // moves it to 2.5 s, and AppendCallback lands there. Called before the Insert, it would fire
    // at 1.5 s.
    s.AppendInterval(0.5f)
        .Append(FloatTo(x, 1, 1))
        .Join(FloatTo(y, 2, 0.5f))
        .Insert(2, FloatTo(x, 0, 0.5f))
        .InsertCallback(1, [this] { calls.push_back("at 1"); })
        .AppendCallback([this] { calls.push_back("end"); });
    return s;
  }
};

struct Sample {
  double time;
  float x, y;
};

TEST_F(SequenceTest, TimelineSampledAtFixedTimes) {
  Sequence s = MakeTimeline();
  EXPECT_FLOAT_EQ(s.Duration(), 2.5f);
  const Sample samples[] = {{0.25, 0, 0}, {0.5, 0, 0},  {0.75, 0.25f, 1}, {1.0, 0.5f, 2},
                            {1.5, 1, 2},  {2.0, 1, 2},  {2.25, 0.5f, 2},  {2.5, 0, 2}};
  double now = 0;
  for (const Sample& sample : samples) {
    // RunSeconds advances by a length of time, so it gets the difference between samples.
    RunSeconds(sample.time - now);
    now = sample.time;
    EXPECT_NEAR(x, sample.x, 1e-3f) << "at " << sample.time;
    EXPECT_NEAR(y, sample.y, 1e-3f) << "at " << sample.time;
    if (sample.time == 1.0) {
      EXPECT_EQ(calls, (std::vector<std::string>{"at 1"}));
    }
  }
  EXPECT_EQ(calls, (std::vector<std::string>{"at 1", "end"}));
  EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, PartsAreDeadWithTheSequenceAndIgnoreTheirOwnControls) {
  Tween part = FloatTo(x, 1, 1);
  Sequence s = Sequence::Create();
  s.Append(part);
  // Drops earlier messages, so that a warning found below comes from the Kill call.
  log_.Clear();
  engine::Log::SetStderrEnabled(false);
  part.Kill();
  engine::Log::SetStderrEnabled(true);
  // Kill on a part is refused with a warning; the part ends when its sequence is killed.
  EXPECT_TRUE(part.IsActive());
  EXPECT_FALSE(log_.Texts(engine::LogLevel::Warning).empty());
  EXPECT_TRUE(part.IsPlaying());
  s.Pause();
  EXPECT_FALSE(part.IsPlaying());
  s.Kill();
  EXPECT_FALSE(part.IsActive());
  EXPECT_EQ(manager().liveTweenCount(), 0);
}

TEST_F(SequenceTest, RelativePartsReadTheirStartWhenReached) {
  Sequence s = Sequence::Create();
  // The second part reads its start when it is reached, at x = 1, so it runs from 1 to 3 and is at
  // 2 after 0.75 s. A start read while building would be 0.
  s.Append(FloatTo(x, 1, 0.5f).SetRelative()).Append(FloatTo(x, 2, 0.5f).SetRelative());
  s.SetLoops(2, LoopType::Restart);
  RunSeconds(0.75);
  EXPECT_NEAR(x, 2, 1e-3f);
  RunSeconds(0.5);  // second loop: from the start values taken in the first
  EXPECT_NEAR(x, 0.5f, 1e-3f);
  RunSeconds(0.75);
  EXPECT_NEAR(x, 3, 1e-3f);
}

TEST_F(SequenceTest, YoyoSequencePlaysBackward) {
  Sequence s = Sequence::Create();
  s.Append(FloatTo(x, 1, 1)).Append(FloatTo(y, 1, 1));
  s.SetLoops(2, LoopType::Yoyo);
  // The forward pass takes 2 s, so 2.5 s is position 1.5 on the way back: y is half way and x
  // still at 1.
  RunSeconds(2.5);  // half way back through the second part
  EXPECT_NEAR(y, 0.5f, 1e-3f);
  EXPECT_NEAR(x, 1, 1e-3f);
  RunSeconds(1);
  EXPECT_NEAR(y, 0, 1e-3f);
  EXPECT_NEAR(x, 0.5f, 1e-3f);
  RunSeconds(0.5);
  EXPECT_NEAR(x, 0, 1e-3f);
  EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, LoopingPartEndsWhereItsLoopsEnd) {
  // Scale X to 0.92, then to 1.08 three times back and forth (0.6 s), then to 1.
  x = 1;
  Sequence s = Sequence::Create();
  s.AppendInterval(0.75f)
      .Append(FloatTo(x, 0.92f, 0.2f))
      .Append(FloatTo(x, 1.08f, 0.2f).SetLoops(3, LoopType::Yoyo))
      .Append(FloatTo(x, 1, 0.25f));
  // 0.75 + 0.2 + 3 * 0.2 + 0.25 = 1.8; a looping part takes up all its loops on the timeline.
  EXPECT_FLOAT_EQ(s.Duration(), 1.8f);
  RunSeconds(1.15);  // end of the first swing to 1.08
  EXPECT_NEAR(x, 1.08f, 1e-3f);
  RunSeconds(0.2);  // back to 0.92
  EXPECT_NEAR(x, 0.92f, 1e-3f);
  RunSeconds(0.2);
  EXPECT_NEAR(x, 1.08f, 1e-3f);
  // Three yoyo loops are an odd number, so the part ends at 1.08 and the last tween starts from
  // there.
  RunSeconds(0.25);
  EXPECT_NEAR(x, 1, 1e-3f);
}

TEST_F(SequenceTest, InsertsAtAbsoluteTimesRunAlongsideAppends) {
  y = 1;
  Sequence s = Sequence::Create();
  s.AppendInterval(0.75f).Append(FloatTo(x, 1, 1));
  // The loops fill 0.95 s to 1.55 s and end at 0.936, where the next insert picks y up. None of
  // these inserts lengthens the sequence beyond 1.8 s.
  s.Insert(0.75f, FloatTo(y, 1.064f, 0.2f)).Insert(0.95f, FloatTo(y, 0.936f, 0.2f).SetLoops(3, LoopType::Yoyo));
  s.Insert(1.55f, FloatTo(y, 1, 0.25f));
  EXPECT_FLOAT_EQ(s.Duration(), 1.8f);
  RunSeconds(0.95);
  EXPECT_NEAR(y, 1.064f, 1e-3f);
  RunSeconds(0.2);
  EXPECT_NEAR(y, 0.936f, 1e-3f);
  RunSeconds(0.4);
  EXPECT_NEAR(y, 0.936f, 1e-3f);
  RunSeconds(0.25);
  EXPECT_NEAR(y, 1, 1e-3f);
  EXPECT_NEAR(x, 1, 1e-3f);
}

TEST_F(SequenceTest, PartDelayMovesItOnTheTimeline) {
  Sequence s = Sequence::Create();
  s.Append(FloatTo(x, 1, 0.5f).SetDelay(1));
  // The delay becomes part of the timeline: 1 s of waiting plus 0.5 s of movement.
  EXPECT_FLOAT_EQ(s.Duration(), 1.5f);
  RunSeconds(1);
  EXPECT_NEAR(x, 0, 1e-5f);
  RunSeconds(0.25);
  EXPECT_NEAR(x, 0.5f, 1e-3f);
}

TEST_F(SequenceTest, EndlessPartPlaysOnce) {
  Sequence s = Sequence::Create();
  s.Append(FloatTo(x, 1, 0.5f).SetLoops(-1));
  // An endless part would leave the sequence without an end, so it counts as a single loop.
  EXPECT_FLOAT_EQ(s.Duration(), 0.5f);
}

TEST_F(SequenceTest, CallbackKillsItsOwnSequenceAndStartsAnother) {
  // A pop-in whose callback at 0.33 s replaces it with the attention animation.
  x = 0;
  Sequence popIn = Sequence::Create();
  // Declared outside the callback, so that the new handle is still there to check once the
  // callback has returned.
  Sequence attention;
  popIn.Append(FloatTo(x, 1, 0.6f)).InsertCallback(0.33f, [&] {
    // Kills the sequence while it is running this very callback. Nothing may write x afterwards,
    // or the 1 set below would be overwritten by the tween, which is at about 0.55 here.
    popIn.Kill();
    x = 1;
    attention = Sequence::Create();
    attention.AppendInterval(1).Append(FloatTo(y, 1, 0.5f));
  });
  RunSeconds(0.5);
  EXPECT_FALSE(popIn.IsActive());
  EXPECT_FLOAT_EQ(x, 1);
  EXPECT_TRUE(attention.IsActive());
  // The replacement started at about 0.33 s and lasts 1.5 s, so it is done by 2 s.
  RunSeconds(1.5);
  EXPECT_NEAR(y, 1, 1e-3f);
}

TEST_F(SequenceTest, CallbacksAtTheStartFireOnEveryLoop) {
  int starts = 0, ends = 0;
  Sequence s = Sequence::Create();
  s.InsertCallback(0, [&] { ++starts; }).AppendInterval(0.5f).AppendCallback([&] { ++ends; });
  s.SetLoops(-1);
  RunFrames(1);
  EXPECT_EQ(starts, 1);
  RunSeconds(1.4);
  // After about 1.42 s, loops of 0.5 s have begun at 0, 0.5 and 1 s, and two of them have ended.
  EXPECT_EQ(starts, 3);
  EXPECT_EQ(ends, 2);
}

TEST_F(SequenceTest, OnlyCallbacksSequenceCompletesAtOnce) {
  int calls = 0, completions = 0;
  Sequence s = Sequence::Create();
  s.AppendCallback([&] { ++calls; }).OnComplete([&] { ++completions; });
  // The timeline has no length, so a single frame both fires the callback and completes it.
  RunFrames(1);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, GotoJumpsIntoTheTimelineWithoutCallbacks) {
  Sequence s = MakeTimeline();
  // The jump passes the callback at 1 s without firing it, and playing goes on from 2.25 s to the
  // one at the end.
  s.Goto(2.25f, true);
  EXPECT_NEAR(x, 0.5f, 1e-3f);
  EXPECT_NEAR(y, 2, 1e-3f);
  EXPECT_TRUE(calls.empty());
  RunSeconds(0.25);
  EXPECT_EQ(calls, (std::vector<std::string>{"end"}));
}

TEST_F(SequenceTest, RestartRewindsEveryPart) {
  Sequence s = MakeTimeline();
  RunSeconds(1.75);
  s.Pause();
  s.Restart();
  // No frame has run since Restart, so the rewind took effect within the call. It also ended the
  // pause.
  EXPECT_FLOAT_EQ(x, 0);
  EXPECT_FLOAT_EQ(y, 0);
  EXPECT_TRUE(s.IsPlaying());
  RunSeconds(1);
  EXPECT_NEAR(x, 0.5f, 1e-3f);
  // The second pass fires the callback at 1 s again.
  EXPECT_EQ(calls, (std::vector<std::string>{"at 1", "at 1"}));
}

TEST_F(SequenceTest, NestedSequencePlaysInsideItsParent) {
  Sequence inner = Sequence::Create();
  inner.Append(FloatTo(x, 1, 0.5f)).Append(FloatTo(x, 0, 0.5f));
  inner.SetLoops(2);
  Sequence outer = Sequence::Create();
  outer.AppendInterval(0.5f).Append(inner).Append(FloatTo(y, 1, 0.5f));
  EXPECT_FLOAT_EQ(outer.Duration(), 3);
  // At 1.75 s the inner sequence is 1.25 s in. Its loops last 1 s, so x is half way through the
  // 0.5 s rise.
  RunSeconds(1.75);  // inner's second loop, a quarter in
  EXPECT_NEAR(x, 0.5f, 1e-3f);
  RunSeconds(1);
  EXPECT_NEAR(x, 0, 1e-3f);
  EXPECT_NEAR(y, 0.5f, 1e-3f);
}

TEST_F(SequenceTest, PartCallbacksFire) {
  int starts = 0, completions = 0;
  Sequence s = Sequence::Create();
  s.AppendInterval(0.5f).Append(FloatTo(x, 1, 0.5f).OnStart([&] { ++starts; }).OnComplete([&] { ++completions; }));
  RunSeconds(0.25);
  EXPECT_EQ(starts, 0);
  RunSeconds(0.5);
  EXPECT_EQ(starts, 1);
  // At 0.75 s the part has begun but is only half done.
  EXPECT_EQ(completions, 0);
  RunSeconds(0.25);
  EXPECT_EQ(completions, 1);
}

TEST_F(SequenceTest, StartedSequenceRefusesNewParts) {
  Sequence s = Sequence::Create();
  s.Append(FloatTo(x, 1, 1));
  // One frame is enough to start the sequence and close it to new parts.
  RunFrames(1);
  engine::Log::SetStderrEnabled(false);
  Tween late = FloatTo(y, 1, 0.5f);
  s.Append(late).AppendCallback([] {});
  engine::Log::SetStderrEnabled(true);
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Error,
                            "A sequence cannot change once it plays or sits inside another sequence"));
  RunSeconds(0.5);
  EXPECT_NEAR(y, 1, 1e-3f);  // plays on its own instead
}

TEST_F(SequenceTest, PartCannotJoinTwoSequencesOrItself) {
  engine::Log::SetStderrEnabled(false);
  Tween part = FloatTo(x, 1, 1);
  Sequence a = Sequence::Create();
  Sequence b = Sequence::Create();
  a.Append(part);
  b.Append(part);
  a.Append(a);
  // The one call of the last four that succeeds. The part was refused by b earlier, so b is 1 s
  // long and not 2.
  b.Append(a);
  a.Append(b);  // a sits inside b now: a cannot change
  engine::Log::SetStderrEnabled(true);
  EXPECT_FLOAT_EQ(a.Duration(), 1);
  EXPECT_FLOAT_EQ(b.Duration(), 1);
  // The refusals are the part's second owner, a inside itself, and b inside a, which would form a
  // cycle.
  EXPECT_EQ(log_.Texts(engine::LogLevel::Error).size(), 3u);
}

TEST_F(SequenceTest, SequenceRunsOnItsOwnClock) {
  engine().clock().SetTimeScale(0.05f);
  Sequence s = Sequence::Create();
  s.Append(FloatTo(x, 1, 1).SetUpdate(TimeMode::Game));  // a part's own clock does not count
  s.SetUpdate(TimeMode::Unscaled);
  RunSeconds(0.5);
  // On the game clock, 0.5 s would count as 0.025 s and x would have barely moved.
  EXPECT_NEAR(x, 0.5f, 1e-3f);
}

TEST_F(SequenceTest, SequenceEaseOfPartsIsTheirOwn) {
  Sequence s = Sequence::Create();
  s.Append(FloatTo(x, 1, 1).SetEase(Ease::InQuad));
  RunSeconds(0.5);
  EXPECT_NEAR(x, 0.25f, 1e-3f);
}

}  // namespace
