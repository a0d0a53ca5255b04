// The daily missions screen: rows that follow the series, the three videos (skip, claim, reset
// all) through the advertising scheduler, claims and what they pay.

#include "engine/scene/GameObject.h"
#include "ui/framework/panels/Ui.h"
#include "tests/metagame/daily/DailyScreenFixture.h"

namespace {

// Presses the missions menu's own handlers against a live series and reads back missions, rows,
// gems and the series number. A test calls Open, which makes the panel visible, runs OnShow and
// lets a frame pass; a press then asks for a video, whose result arrives when AnswerVideo is
// called, so the test can change the world in between. Rows and missions share one index: 0 to 2
// are the normal missions and 3 is the special one, which counts completions among the others.
class MissionsScreen : public DailyScreenFixture {
 protected:
  void Open() {
    Ui::MakeVisible(missionsMenu_->group());
    missionsMenu_->OnShow();
    RunFrames(1);
  }
  DailyMissionItem& Row(int32_t index) { return *missionsMenu_->Rows()[static_cast<size_t>(index)]; }
  // Looked up on each call, because a reset replaces missions and a reference kept across it could
  // outlive its mission.
  IDailyMission& Mission(int32_t index) { return *missions_->GetMissionByIndex(index); }
  size_t ProgressListeners() { return events_->ListenerCount<Events::Daily::Missions::MissionProgress>(); }
};

TEST_F(MissionsScreen, EachRowHearsTheProgressOnceHoweverOftenTheScreenOpens) {
  Open();
  ASSERT_EQ(missionsMenu_->Rows().size(), 4u);
  // Measured after the first opening, so the test holds for whatever number of listeners a screen
  // needs and fails when reopening adds one.
  const size_t afterFirst = ProgressListeners();
  Open();
  Open();
  EXPECT_EQ(ProgressListeners(), afterFirst);
  EXPECT_EQ(missions_->GetNotificationCount(), 0) << "opening marks the series seen";
  Mission(0).AddProgress(1);
  RunSeconds(0.5);
  EXPECT_EQ(Row(0).progressBarText->text, "1/" + std::to_string(Mission(0).Target()));
}

TEST_F(MissionsScreen, ASkipVideoCompletesTheRowWhoseGemsTheClaimThenPaysOnce) {
  Open();
  Row(1).OnAdButtonPressed();
  AnswerVideo(true);
  EXPECT_TRUE(Mission(1).IsCompleted());
  EXPECT_EQ(Row(1).GetState(), DailyMissionItem::State::COMPLETED);
  EXPECT_EQ(Mission(3).Progress(), 1) << "the special mission counts the skipped one";

  const int32_t before = Gems();
  Row(1).OnClaimPressed();
  Row(1).OnClaimPressed();
  // The pay is the base times the difficulty. The second mission of series 1 has difficulty 1, as
  // MissionSeriesTest pins, so here it is the base once, although claim was pressed twice.
  EXPECT_EQ(Gems(), before + missions_->Config().gemCountBase * Mission(1).Difficulty());
  EXPECT_EQ(particles_, (std::vector<int32_t>{30}));
  EXPECT_EQ(Row(1).GetState(), DailyMissionItem::State::COLLECTED);
  EXPECT_TRUE(Mission(1).RewardCollected());
}

TEST_F(MissionsScreen, AVideoThatFailsOrPaysForAReplacedSeriesChangesNothing) {
  Open();
  Row(0).OnAdButtonPressed();
  AnswerVideo(false);
  EXPECT_EQ(Mission(0).Progress(), 0) << "closed early";

  Row(0).OnAdButtonPressed();
  // 25 hours carry the clock past the 24-hour timer while the video is still unanswered, so its
  // payment arrives for a mission that is gone.
  now_ += 25 * HOUR;
  missions_->ResetMissions(false);  // the timer replaced the series while the video ran
  AnswerVideo(true);
  for (int32_t i = 0; i < 4; ++i) EXPECT_EQ(Mission(i).Progress(), 0) << i;
  EXPECT_FALSE(Row(0).watchedAd);
}

TEST_F(MissionsScreen, TheResetVideoRedrawsTheGoalsOnceAndIgnoresPressesDuringItsReshow) {
  // Two of three leaves the special mission incomplete and so unclaimed, the state in which a paid
  // reset keeps it.
  missions_->GetMissionByIndex(3)->SetProgress(2);
  Open();
  const int32_t series = missions_->MissionsSeries();
  const int64_t due = missions_->NextTime();
  missionsMenu_->OnResetPressed();
  AnswerVideo(true);
  EXPECT_EQ(missions_->MissionsSeries(), series + 1);
  EXPECT_TRUE(missionsMenu_->resetting);
  const size_t shown = VideosShown();
  missionsMenu_->OnResetPressed();
  RunFrames(5);
  EXPECT_EQ(VideosShown(), shown) << "ignored during the reshow";
  RunSeconds(2);
  EXPECT_FALSE(missionsMenu_->resetting);
  EXPECT_EQ(missions_->MissionsSeries(), series + 1);
  EXPECT_EQ(missions_->NextTime(), due) << "an unclaimed special mission keeps the timer";
  EXPECT_EQ(Mission(3).Progress(), 2);
  EXPECT_EQ(missions_->LastSeenSeries(), series + 1);
}

TEST_F(MissionsScreen, TheSpecialPrizeIsALockedPrioritizedSkinWonByVideoWithoutGems) {
  missionsConfig_.prioritizedSkins = {{"ball", "gold"}, {"track", "grass"}};  // "gold" names no skin
  RestartProcess();
  BuildScreens();
  Open();
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "The prioritized skin \"ball/gold\" names no skin"));
  ASSERT_EQ(missionsMenu_->selectedSkinPrizes.count(3), 1u);
  EXPECT_EQ(missionsMenu_->selectedSkinPrizes.at(3).skin->GetId(), "grass");

  Row(3).OnAdButtonPressed();
  EXPECT_EQ(VideosShown(), 0u) << "incomplete: nothing to claim";
  // Each completed goal adds one to the special mission, so three of them bring it from 0 to its
  // target of 3.
  for (int32_t i = 0; i < 3; ++i) Mission(i).SetProgress(Mission(i).Target());
  ASSERT_TRUE(Mission(3).IsCompleted());
  const int32_t gems = Gems();
  Row(3).OnAdButtonPressed();
  AnswerVideo(true);
  EXPECT_FALSE(skins_->FindSkin("track", "grass")->IsLocked());
  EXPECT_TRUE(Mission(3).RewardCollected());
  EXPECT_EQ(Gems(), gems);
  EXPECT_EQ(Row(3).GetState(), DailyMissionItem::State::COLLECTED);
}

TEST_F(MissionsScreen, OpeningADueSeriesShowsTheNextOneAndTheTimerWatchRedrawsItWhileOpen) {
  now_ = missions_->NextTime() + 1;
  Open();
  EXPECT_EQ(missions_->MissionsSeries(), 2);
  EXPECT_EQ(missions_->GetNotificationCount(), 0);
  now_ = missions_->NextTime() + 1;
  // Nothing calls OnShow again here; the open screen has to notice the due timer itself.
  RunSeconds(2);
  EXPECT_EQ(missions_->MissionsSeries(), 3);
  EXPECT_EQ(missions_->LastSeenSeries(), 3);
}

}  // namespace
