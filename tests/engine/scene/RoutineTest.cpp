/*
 * Starts coroutines on a component and counts frames to pin down when a wait resumes and what ends
 * a routine early. The tests call StartRoutine on a Host, step the engine with RunFrames, and read
 * what the routine wrote through references or shared state. A routine runs up to its first wait
 * inside StartRoutine, so the expected counts include a step taken before the first frame.
 */
#include <gtest/gtest.h>

#include "engine/routine/Routine.h"
#include "engine/scene/GameObject.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

// Adds no behaviour of its own; StartRoutine needs a component to be called on.
class Host : public Component {
  COMPONENT_TYPE(Host)
};

struct WaitCase {
  const char* name;
  WaitKind kind;
  float timeScale;
  double seconds;
  long expectedFrame;  // -1: still waiting after 300 frames
};

void PrintTo(const WaitCase& c, std::ostream* os) { *os << c.name; }

class RoutineWaits : public testing_support::EngineFixture, public ::testing::WithParamInterface<WaitCase> {};

// Each kind matches one of the three ifs, so the routine waits once and then records its frame. If
// the wait does not end, resumedAt keeps the caller's -1.
Routine WaitThenMark(WaitKind kind, double seconds, long& resumedAt, Clock& clock) {
  if (kind == WaitKind::GameTime) co_await WaitSeconds{seconds};
  if (kind == WaitKind::UnscaledTime) co_await WaitUnscaledSeconds{seconds};
  if (kind == WaitKind::RealTime) co_await WaitRealSeconds{seconds};
  resumedAt = static_cast<long>(clock.frameCount());
}

TEST_P(RoutineWaits, ResumeOnTheirOwnClock) {
  const WaitCase& c = GetParam();
  // In slow motion a frame adds 0.05 / 60 s of game time, so 0.0245 s takes 29.4 frames and the
  // wait ends in the 30th, just like 0.49 s at full speed.
  engine().clock().SetTimeScale(c.timeScale);
  auto& host = GameObject::Create("o").AddComponent<Host>();
  long resumedAt = -1;
  host.StartRoutine(WaitThenMark(c.kind, c.seconds, resumedAt, engine().clock()));
  RunFrames(300);
  EXPECT_EQ(resumedAt, c.expectedFrame);
}

// Frames last 1/60 s; 0.49 s is passed in the 30th frame on any clock that runs at full speed.
INSTANTIATE_TEST_SUITE_P(Clocks, RoutineWaits,
                         ::testing::Values(WaitCase{"GameAtFullSpeed", WaitKind::GameTime, 1, 0.49, 30},
                                           WaitCase{"GameInSlowMotion", WaitKind::GameTime, 0.05f, 0.0245, 30},
                                           WaitCase{"GameFrozen", WaitKind::GameTime, 0, 0.01, -1},
                                           WaitCase{"UnscaledInSlowMotion", WaitKind::UnscaledTime, 0.05f, 0.49, 30},
                                           WaitCase{"UnscaledFrozen", WaitKind::UnscaledTime, 0, 0.49, 30},
                                           WaitCase{"RealFrozen", WaitKind::RealTime, 0, 0.49, 30}),
                         [](const auto& info) { return std::string(info.param.name); });

Routine CountFrames(int& count) {
  while (true) {
    ++count;
    co_await NextFrame{};
  }
}

using Routines = testing_support::EngineFixture;

TEST_F(Routines, StopWhenTheirObjectIsDeactivatedOrDestroyed) {
  auto& object = GameObject::Create("o");
  auto& host = object.AddComponent<Host>();
  int count = 0;
  host.StartRoutine(CountFrames(count));
  EXPECT_EQ(count, 1) << "a routine runs at once up to its first wait";
  RunFrames(3);
  EXPECT_EQ(count, 4);
  // No frame runs between the two calls, so a routine that was merely paused would resume and push
  // count past 4.
  object.SetActive(false);
  object.SetActive(true);
  RunFrames(3);
  EXPECT_EQ(count, 4) << "deactivation ended it for good";

  int second = 0;
  host.StartRoutine(CountFrames(second));
  // Destroys the component alone, not the object it sits on.
  GameObject::DestroyImmediate(&host);
  RunFrames(2);
  EXPECT_EQ(second, 1);
  EXPECT_EQ(engine().routines().RunningCount(), 0u);
}

Routine Inner(std::vector<std::string>& steps) {
  steps.push_back("inner start");
  co_await NextFrame{};
  co_await NextFrame{};
  steps.push_back("inner end");
}

Routine Outer(std::vector<std::string>& steps, Clock& clock) {
  steps.push_back("outer start");
  // Inner starts at once within this await. Its two frame waits end in frame 2, and Outer goes on
  // in that same frame.
  co_await Inner(steps);
  steps.push_back("outer after inner at frame " + std::to_string(clock.frameCount()));
  // Resumes later in the frame already running, so the recorded number is still 2.
  co_await EndOfFrame{};
  steps.push_back("end of frame " + std::to_string(clock.frameCount()));
}

TEST_F(Routines, AwaitAnotherRoutineAndTheEndOfTheFrame) {
  auto& host = GameObject::Create("o").AddComponent<Host>();
  std::vector<std::string> steps;
  host.StartRoutine(Outer(steps, engine().clock()));
  RunFrames(3);
  EXPECT_EQ(steps, (std::vector<std::string>{"outer start", "inner start", "inner end", "outer after inner at frame 2",
                                             "end of frame 2"}));
}

Routine StopsItself(Component& owner, int& count) {
  ++count;
  // The call comes from inside the running coroutine, whose frame cannot be destroyed before it
  // suspends. It therefore runs on to the co_await below and ends there, leaving count at 1.
  owner.StopAllRoutines();
  co_await NextFrame{};
  ++count;
}

Routine Throws() {
  co_await NextFrame{};
  throw std::runtime_error("boom");
}

TEST_F(Routines, StoppingItselfOrThrowingEndsOnlyThatRoutine) {
  auto& host = GameObject::Create("o").AddComponent<Host>();
  int count = 0, other = 0;
  // Must start first: its StopAllRoutines runs inside this call, before the other two routines
  // exist.
  host.StartRoutine(StopsItself(host, count));
  host.StartRoutine(Throws());
  host.StartRoutine(CountFrames(other));
  RunFrames(2);
  EXPECT_EQ(count, 1);
  // One step at the start plus two frames, although the routine started before it threw in the
  // first of them.
  EXPECT_EQ(other, 3);
  EXPECT_TRUE(log_.Contains(LogLevel::Exception, "boom"));
}

}  // namespace

namespace {

Routine WaitOnSharedState(std::shared_ptr<int> flag, bool& done) {
  auto raised = [flag] { return *flag > 0; };  // named: see WaitUntil
  co_await WaitUntil{raised};
  done = true;
}

TEST_F(Routines, AConditionMayHoldSharedState) {
  auto& host = GameObject::Create("o").AddComponent<Host>();
  auto flag = std::make_shared<int>(0);
  bool done = false;
  host.StartRoutine(WaitOnSharedState(flag, done));
  RunFrames(2);
  EXPECT_FALSE(done);
  *flag = 1;
  RunFrames(1);
  EXPECT_TRUE(done);
  // The parameter and the lambda each held a copy, so a count of 1 shows that the finished
  // coroutine's frame was destroyed.
  EXPECT_EQ(flag.use_count(), 1) << "the routine's copies are gone";
}

}  // namespace
