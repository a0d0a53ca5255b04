// The lines, the level's name and the how-to-play hint painted on the track.

#include "engine/data/Prefab.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Text.h"
#include "gameplay/scenery/MarkersController.h"
#include "gameplay/scenery/SceneryComponents.h"
#include "kernel/events/MetagameEvents.h"
#include "tests/gameplay/LooksFixture.h"

namespace {

using gameplay::MarkersController;

class Markers : public LooksFixture {
 protected:
  // The tween manager and the scenery component types are set up before the prefab is
  // instantiated. A failed ASSERT only leaves this function early, so markers_ stays null then.
  void SetUp() override {
    LooksFixture::SetUp();
    engine::TweenManager::Install(engine());
    gameplay::RegisterSceneryComponents();
    auto markersTemplate = engine::Prefab::Load("prefabs/track/Markers.json");
    ASSERT_TRUE(markersTemplate);
    root_ = markersTemplate->Instantiate();
    ASSERT_TRUE(root_);
    markers_ = root_->GetComponent<MarkersController>();
    RunFrames(1);
  }
  // The result of Find is dereferenced unchecked, so a path has to exist in the markers prefab.
  // Paths are relative to its root, with a slash between levels.
  engine::GameObject& Part(const char* path) { return *root_->Find(path); }
  float LocalZ(const char* path) { return Part(path).transform().localPosition().z; }
  std::string Text() { return Part("LevelText").GetComponent<engine::Text>()->text; }
  bool Shown(const char* path) { return Part(path).activeSelf(); }

  engine::GameObject* root_ = nullptr;
  MarkersController* markers_ = nullptr;
};

// On a track of 40 the quarter lines fall at 10, 20 and 30, while the last stands half a unit
// beyond the end, at 40.5.
TEST_F(Markers, LinesStandAtQuarterHalfThreeQuartersAndPastTheEnd) {
  markers_->OnInit(40);
  EXPECT_FLOAT_EQ(LocalZ("Line25"), 10);
  EXPECT_FLOAT_EQ(LocalZ("Line50"), 20);
  EXPECT_FLOAT_EQ(LocalZ("Line75"), 30);
  EXPECT_FLOAT_EQ(LocalZ("Line100"), 40.5f);
  EXPECT_EQ(Text(), "Level 1");
}

struct BestCase {
  const char* name;
  int32_t percent;
  bool shown;
};
void PrintTo(const BestCase& c, std::ostream* out) { *out << c.name; }

class BestLine : public Markers, public testing::WithParamInterface<BestCase> {};

// The best progress has to be set before OnInit, which places the line. Nine percent hides it and
// ten shows it at 40 * 10 / 100 = 4. The position is compared only when the line is shown.
TEST_P(BestLine, ShowsFromTenPercentAtThatShareOfTheTrack) {
  levels_->currentLevelMaxProgressPercent = GetParam().percent;
  markers_->OnInit(40);
  EXPECT_EQ(Shown("BestLine"), GetParam().shown);
  if (GetParam().shown) {
    EXPECT_FLOAT_EQ(LocalZ("BestLine"), 40 * GetParam().percent / 100.0f);
  }
}

INSTANTIATE_TEST_SUITE_P(Markers, BestLine,
                         testing::Values(BestCase{"Nine", 9, false}, BestCase{"Ten", 10, true},
                                         BestCase{"SeventyFive", 75, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Challenges are counted from 0 but named from 1, so index 6 reads "Challenge 7". The best
// progress of 50 would show the line on a common level, so it is the challenge that hides it here.
TEST_F(Markers, AChallengeIsNamedByItsNumberAndShowsNoBestLine) {
  levels_->currentLevelMaxProgressPercent = 50;
  challenges_->StartChallenge(6);
  markers_->OnInit(40);
  EXPECT_EQ(Text(), "Challenge 7");
  EXPECT_FALSE(Shown("BestLine"));
}

TEST_F(Markers, ABonusLevelIsNamedBonus) {
  levels_->bonusActivated = true;
  markers_->OnInit(40);
  EXPECT_EQ(Text(), "Bonus");
}

// The same markers are initialised twice, so OnInit must also switch off arrows that an earlier
// level left on.
TEST_F(Markers, TheArrowsShowOnTheFirstThreeLevelsOnly) {
  levels_->commonLevelNumber = 3;
  markers_->OnInit(40);
  EXPECT_TRUE(Shown("HowToPlay/Arrows"));
  levels_->commonLevelNumber = 4;
  markers_->OnInit(40);
  EXPECT_FALSE(Shown("HowToPlay/Arrows"));
  EXPECT_EQ(Text(), "Level 4");
}

// At 60 frames a second, 45 frames make 0.75 s. The finger goes from the negative side to the
// positive one and then back, rather than jumping to its start. Start hides the whole hint, and
// the next OnInit must both show it and put the finger back at the negative side.
TEST_F(Markers, TheFingerSweepsAcrossUntilTheFirstTouch) {
  markers_->OnInit(40);
  auto& touch = Part("HowToPlay/Touch").transform();
  EXPECT_FLOAT_EQ(touch.position().x, -MarkersController::TOUCH_ICON_X);
  RunFrames(45);  // one sweep of 0.75 s
  EXPECT_NEAR(touch.position().x, MarkersController::TOUCH_ICON_X, 0.05f);
  RunFrames(45);
  EXPECT_NEAR(touch.position().x, -MarkersController::TOUCH_ICON_X, 0.05f);
  events_->Call<Events::Progression::Start>();
  EXPECT_FALSE(Shown("HowToPlay"));
  markers_->OnInit(40);  // the next level starts the sweep afresh
  EXPECT_TRUE(Shown("HowToPlay"));
  EXPECT_FLOAT_EQ(touch.position().x, -MarkersController::TOUCH_ICON_X);
}

// Only the "ball" preview hides the hint. Changing to the "track" preview brings it back without
// an end call in between, and so does ending the ball preview.
TEST_F(Markers, TheBallsSkinPreviewClearsTheTrackOfTheHint) {
  markers_->OnInit(40);
  markers_->OnSkinPreviewStart("ball");
  EXPECT_FALSE(Shown("HowToPlay"));
  markers_->OnSkinPreviewStart("track");
  EXPECT_TRUE(Shown("HowToPlay"));
  markers_->OnSkinPreviewStart("ball");
  markers_->OnSkinPreviewEnd();
  EXPECT_TRUE(Shown("HowToPlay"));
}

}  // namespace
