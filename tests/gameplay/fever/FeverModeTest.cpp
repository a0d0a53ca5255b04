// Fever mode on a driven clock: the meter, its hold and drain by run state, the switch at 0.7 and
// 0.3, the "perfect" chain on real time and the scene's colours.

#include "engine/render/RenderScene.h"
#include "gameplay/fever/FeverMode.h"
#include "kernel/events/GameEvents.h"
#include "tests/gameplay/RunFixture.h"

namespace {

using gameplay::FeverMode;
using State = gameplay::GameManager::State;

class FeverTest : public RunFixture {
 protected:
  void SetUp() override {
    RunFixture::SetUp();
    // Both colours are set before FeverMode is created, so that it meets them as the scene's own.
    // The colour test expects exactly these at level 0 and, for the background, after the end.
    engine::RenderScene::Current()->settings().ambientColour = AMBIENT;
    backgroundCamera_->backgroundColour = BACKGROUND;
    fever_ = &engine::GameObject::Create("FeverMode").AddComponent<FeverMode>();
    EventOwner owner = EventOwner::Plain(this, "fever");
    bus_->AddListener<Events::Game::FeverActivated>(owner, [this] { ++activated_; });
    bus_->AddListener<Events::Game::FeverDeactivated>(owner, [this] { ++deactivated_; });
    RunFrames(1);
    StartRun();
  }
  void Praise(int32_t tier) { bus_->Call(Events::Game::VerbalRewardGiven(tier)); }
  // Whole frames at 60 a second. The added half rounds to the nearest, so a float product slightly
  // under a whole number does not lose a frame: 0.25 s gives 15.
  void Seconds(float seconds) { RunFrames(static_cast<int>(seconds * 60 + 0.5f)); }

  static constexpr glm::vec4 AMBIENT{0.5f, 0.4f, 0.3f, 1};
  static constexpr glm::vec4 BACKGROUND{0.2f, 0.6f, 0.8f, 1};
  FeverMode* fever_ = nullptr;
  int activated_ = 0;
  int deactivated_ = 0;
};

// Tier 3 is worth 0.3 and tier 2 is worth 0.2. A praise that arrives mid-rise first completes the
// earlier one, so nothing is lost and the sum is 0.5.
TEST_F(FeverTest, APraiseDuringTheRiseLandsItFirstAndAFullMeterStaysFull) {
  Praise(3);
  RunFrames(3);  // 0.05 s into the 0.2 s rise
  EXPECT_GT(fever_->feverLevel, 0);
  EXPECT_LT(fever_->feverLevel, 0.3f);
  Praise(2);
  EXPECT_NEAR(fever_->feverLevel, 0.3f, 1e-5f) << "the first rise is completed at once";
  Seconds(0.25f);
  EXPECT_NEAR(fever_->feverLevel, 0.5f, 1e-5f);
  // Adds 4 * 0.3 to 0.5, which would be 1.7; the meter stops at 1.
  for (int i = 0; i < 4; ++i) Praise(3);
  Seconds(0.25f);
  EXPECT_NEAR(fever_->feverLevel, 1, 1e-5f);
  // Lets part of the hold run out, so that the renewed timer below differs from an untouched one.
  Seconds(2);
  Praise(3);
  EXPECT_NEAR(fever_->holdTimer, FeverMode::HOLD_DURATION, 1e-5f) << "a full meter still renews the hold";
  Seconds(0.25f);
  EXPECT_NEAR(fever_->feverLevel, 1, 1e-5f);
}

TEST_F(FeverTest, FeverStartsAtOnceAtSevenTenthsAndEndsBelowThreeTenths) {
  Praise(3);
  Praise(3);
  EXPECT_FALSE(fever_->feverModeActive);
  Praise(3);  // 0.6 + 0.3 reaches 0.7 before the meter has risen
  EXPECT_TRUE(fever_->feverModeActive);
  EXPECT_EQ(activated_, 1);
  // The last rise (0.2 s) and the hold (2.3 s), then 0.6 of drain at 0.25 a second: 4.9 s.
  Seconds(4.8f);
  EXPECT_TRUE(fever_->feverModeActive);
  // Makes 5.0 s in all. The end at 4.9 s lies between the two checks.
  Seconds(0.2f);
  EXPECT_FALSE(fever_->feverModeActive);
  EXPECT_EQ(deactivated_, 1);
}

TEST_F(FeverTest, AMeterOfExactlyThreeTenthsKeepsFever) {
  fever_->feverModeActive = true;
  fever_->feverLevel = 0.3f;
  // The hold keeps the first frame from draining, so the level is compared at exactly 0.3. Without
  // it one frame drains 0.25 / 60 = 0.004, and 0.296 ends fever.
  fever_->holdTimer = 1;
  RunFrames(1);
  EXPECT_TRUE(fever_->feverModeActive);
  fever_->holdTimer = 0;
  RunFrames(1);
  EXPECT_FALSE(fever_->feverModeActive);
}

TEST_F(FeverTest, AWinHoldsTheMeterAndAFailDrainsItWithoutAHold) {
  Praise(3);
  Seconds(0.25f);
  run_->state = State::WON;
  // Longer than the rise and hold together, so a meter that still drained would show it.
  Seconds(5);
  EXPECT_NEAR(fever_->feverLevel, 0.3f, 1e-5f);
  run_->state = State::FAILED;
  Praise(3);  // the rise is dropped: the state is not a good one
  RunFrames(1);
  EXPECT_LT(fever_->feverLevel, 0.3f);
  Seconds(0.5f);
  // The extra 1 / 60 is the single frame run above: 0.3 - 0.25 * 0.517 is about 0.171.
  EXPECT_NEAR(fever_->feverLevel, 0.3f - 0.25f * (0.5f + 1 / 60.0f), 0.01f);
}

TEST_F(FeverTest, ThePerfectChainGoesOnWithinThreeSecondsOfRealTime) {
  Praise(1);
  EXPECT_EQ(fever_->perfectChainLength, 1);
  // The test moves the time of the last praise back instead of waiting: the chain runs on real
  // time, which the driven frames do not control.
  fever_->lastPerfectTime = GameTime::RealTimeSinceStart() - 2.9f;
  Praise(1);
  EXPECT_EQ(fever_->perfectChainLength, 2);
  fever_->lastPerfectTime = GameTime::RealTimeSinceStart() - 3.0f;
  Praise(1);
  EXPECT_EQ(fever_->perfectChainLength, 1) << "a chain sound 1 again";
  EXPECT_EQ(FeverMode::PerfectSoundName(1), "perfect-1");
  EXPECT_EQ(FeverMode::PerfectSoundName(14), "perfect-14");
  // Longer chains keep the last sound, number 14.
  EXPECT_EQ(FeverMode::PerfectSoundName(15), "perfect-14");
}

TEST_F(FeverTest, TheMeterWarmsTheLightAndReddensTheBackgroundUntilTheSceneEnds) {
  struct Case {
    float level;
    glm::vec3 ambient;
    glm::vec3 background;
  };
  const glm::vec3 red(FeverMode::FEVER_BACKGROUND_COLOR);
  // Red light gains 20 % and green 5 % at a full meter, in proportion to the level, while blue
  // stays. At 0.5 the ambient is 0.55, 0.41, 0.3. The background blends evenly from its own colour
  // to the fever colour.
  for (const Case& c : {Case{0, glm::vec3(AMBIENT), glm::vec3(BACKGROUND)},
                        Case{0.5f, {0.5f * 1.1f, 0.4f * 1.025f, 0.3f}, glm::mix(glm::vec3(BACKGROUND), red, 0.5f)},
                        Case{1, {0.5f * 1.2f, 0.4f * 1.05f, 0.3f}, red}}) {
    fever_->feverLevel = c.level;
    // Keeps the level from draining in the frame that applies the colours.
    fever_->holdTimer = 10;
    RunFrames(1);
    glm::vec3 ambient(engine::RenderScene::Current()->settings().ambientColour);
    glm::vec3 background(backgroundCamera_->backgroundColour);
    for (int i = 0; i < 3; ++i) {
      EXPECT_NEAR(ambient[i], c.ambient[i], 1e-4f) << c.level;
      EXPECT_NEAR(background[i], c.background[i], 1e-4f) << c.level;
    }
  }
  bus_->Call<Events::Core::End>();
  // Compared exactly: the end puts the stored colour back and does not blend towards it.
  EXPECT_EQ(glm::vec3(backgroundCamera_->backgroundColour), glm::vec3(BACKGROUND));
}

}  // namespace
