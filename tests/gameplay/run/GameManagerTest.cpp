/*
 * Drives the run's state machine through events on the bus and checks the time scale, the state
 * and the progress that result. A table of scripts covers slow motion: each step raises an event,
 * lets real seconds pass and compares the time scale reached, so a later step depends on the
 * earlier ones. The remaining tests start a run on a track of a chosen length and read the shared
 * run state, the IsPlaying query and the progress events.
 */
#include "gameplay/run/GameManager.h"

#include <cmath>

#include "gameplay/run/TrackProgress.h"
#include "tests/gameplay/RunFixture.h"

namespace {

using State = gameplay::GameManager::State;

class GameManagerTest : public RunFixture {};

// One step of a script: an event raised (or none), then real seconds passing, then the time scale.
enum class Raise { NONE, INIT, WIN, FAIL, REVIVE };
struct ScriptStep {
  Raise raise;
  float seconds;
  float timeScale;
};
struct TimeScaleCase {
  const char* name;
  std::vector<ScriptStep> steps;
  State finalState;
};
void PrintTo(const TimeScaleCase& c, std::ostream* out) { *out << c.name; }

class TimeScaleScript : public GameManagerTest, public testing::WithParamInterface<TimeScaleCase> {
 protected:
  void Raise(Raise raise) {
    switch (raise) {
      case Raise::NONE: break;
      case Raise::INIT: bus_->Call<Events::Core::Init>(); break;
      case Raise::WIN: bus_->Call(Events::Progression::Win(0, false, 0)); break;
      case Raise::FAIL: bus_->Call(Events::Progression::Fail(10, true)); break;
      case Raise::REVIVE: bus_->Call<Events::Progression::Revive>(); break;
    }
  }
};

// The steps share one run that is never reset between them, so an event can interrupt a change
// still under way. Time is counted in real seconds, since the scale under test would stretch game
// seconds.
TEST_P(TimeScaleScript, FollowsTheSlowMotionRules) {
  StartRun(1000);
  for (const ScriptStep& step : GetParam().steps) {
    Raise(step.raise);
    EXPECT_NEAR(RealSeconds(step.seconds), step.timeScale, 0.02f) << "after " << step.seconds << " s";
  }
  EXPECT_EQ(run_->state, GetParam().finalState);
}

// The expected values lie on straight lines. A win goes from 1 to 0.05 in 2 s, so after 1 s it is
// 1 - 0.95 / 2 = 0.525. A revive takes 1 s from the current scale: from 0.7, half a second gives
// 0.7 + 0.3 / 2 = 0.85. Init has no ramp, hence its step of 0 s.
INSTANTIATE_TEST_SUITE_P(
    Run, TimeScaleScript,
    testing::Values(
        TimeScaleCase{"WinFallsTo005In2s", {{Raise::WIN, 1, 0.525f}, {Raise::NONE, 1.1f, 0.05f}, {Raise::NONE, 2, 0.05f}},
                      State::WON},
        TimeScaleCase{"FailFallsTo01In075s", {{Raise::FAIL, 0.5f, 0.4f}, {Raise::NONE, 0.3f, 0.1f}}, State::FAILED},
        TimeScaleCase{"ReviveDuringFailClimbsFromWhereItIs",
                      {{Raise::FAIL, 0.25f, 0.7f}, {Raise::REVIVE, 0.5f, 0.85f}, {Raise::NONE, 0.55f, 1}},
                      State::PLAYING},
        TimeScaleCase{"WinDuringReviveFallsFromWhereItIs",
                      {{Raise::FAIL, 1, 0.1f}, {Raise::REVIVE, 0.5f, 0.55f}, {Raise::WIN, 2.1f, 0.05f}}, State::WON},
        TimeScaleCase{"InitDuringWinSlowMotionSnapsToOne",
                      {{Raise::WIN, 0.5f, 0.76f}, {Raise::INIT, 0, 1}, {Raise::NONE, 2, 1}}, State::READY_TO_PLAY}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameManagerTest, StartPlaysAndTheQueryAnswersPlayingOnly) {
  InitLevel(100);
  EXPECT_EQ(run_->state, State::READY_TO_PLAY);
  EXPECT_FALSE(queries_->AskBool("IsPlaying"));
  bus_->Call<Events::Progression::Start>();
  EXPECT_EQ(run_->state, State::PLAYING);
  EXPECT_FLOAT_EQ(run_->currentLevelTrackLength, 100);
  EXPECT_TRUE(queries_->AskBool("IsPlaying"));
  bus_->Call(Events::Progression::Fail(0, true));
  EXPECT_FALSE(queries_->AskBool("IsPlaying"));
}

TEST_F(GameManagerTest, TheBallReachingTheEndWinsOnceWithProgressOne) {
  std::vector<float> progress;
  bus_->AddListener<Events::Progression::LevelProgressChanged>(
      EventOwner::Plain(&progress, "test"),
      [&](const Events::Progression::LevelProgressChanged& changed) { progress.push_back(changed.progress); });
  StartRun(3);
  RunFrames(200);
  EXPECT_EQ(wins_, 1);
  EXPECT_EQ(run_->state, State::WON);
  // Must stop the test here, because back() and front() on an empty vector are undefined.
  ASSERT_FALSE(progress.empty());
  EXPECT_FLOAT_EQ(progress.back(), 1);
  EXPECT_FLOAT_EQ(progress.front(), 0) << "the ball starts behind the track";
}

// With length 0 a plain division could give 0 / 0, which is NaN. The two helpers are also given
// NaN directly and have to answer 0.
TEST_F(GameManagerTest, AnEmptyTrackNeverGivesANanProgress) {
  StartRun(0);
  RunFrames(5);
  EXPECT_FALSE(std::isnan(run_->progress));
  EXPECT_EQ(run_->progress, 0);
  EXPECT_EQ(gameplay::TrackProgress(std::nanf(""), 10), 0);
  EXPECT_EQ(gameplay::ProgressPercent(std::nanf("")), 0);
  EXPECT_EQ(gameplay::ProgressPercent(0.999f), 99) << "the integer part, not rounded";
}

}  // namespace
