// The daily reward screen: today's cell, the claim and what it pays, the late-day rule, the
// skin days' prizes and the count past the last day.

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "ui/framework/panels/Ui.h"
#include "tests/metagame/daily/DailyScreenFixture.h"

namespace {

// Claims daily rewards through the reward menu and checks the pay, the saved calendar and what the
// cells show. Cells are counted from 0, so a claimed count of 2 makes cell 2, the third day, the
// next to claim. Tests start from the first-run calendar or plant a file with StartWith; they then
// call Open, press claim and run frames for the parts that change over time.
class RewardScreen : public DailyScreenFixture {
 protected:
  void Open() {
    Ui::MakeVisible(rewardMenu_->group());
    rewardMenu_->OnShow();
    RunFrames(1);
  }
  engine::GameObject& Cell(int32_t index) { return rewardMenu_->Cells()[static_cast<size_t>(index)]->gameObject(); }
  std::string DayText(int32_t index) { return Cell(index).Find("Day/Text")->GetComponent<engine::Text>()->text; }
  void StartWith(int64_t nextTime, int32_t count) {
    // Pending saves go out first, or a late write could replace the planted file. The restart then
    // reads that file, and the screens are built last, on the new managers.
    saves_->FlushNow();
    PutFile(DailyReward::SAVE_FILE_NAME, RewardImage(nextTime, count));
    RestartProcess();
    BuildScreens();
  }
};

TEST_F(RewardScreen, TodaysCellIsClaimedOnceForItsGemsAndTheScreenClosesTwoSecondsLater) {
  // The first run stores the current instant as due, and due means strictly earlier, so without
  // this step nothing could be claimed.
  now_ += SECOND;
  Open();
  ASSERT_EQ(rewardMenu_->Cells().size(), 7u);
  EXPECT_EQ(DayText(0), "TODAY");
  EXPECT_EQ(DayText(1), "DAY 2");
  rewardMenu_->OnClaimPressed();
  rewardMenu_->OnClaimPressed();
  EXPECT_EQ(Gems(), 10);
  EXPECT_EQ(particles_, (std::vector<int32_t>{3}));
  EXPECT_EQ(reward_->ClaimedRewardsCount(), 1);
  EXPECT_EQ(reward_->NextTime(), now_ + 24 * HOUR);
  EXPECT_TRUE(Cell(0).Find("CheckMark")->activeSelf());
  // 1.9 and then 0.2 seconds bracket the two-second delay: no close before it, and just one after
  // it despite two presses.
  RunSeconds(1.9);
  EXPECT_TRUE(panels_->calls.empty());
  RunSeconds(0.2);
  EXPECT_EQ(panels_->calls, (std::vector<std::string>{"HideDailyRewardMenu"}));
}

TEST_F(RewardScreen, ALateDayStartsAFullPeriodThatSurvivesARestart) {
  // Two periods late is more than one, so opening moves the instant to a full period from now
  // while the count of 2 stays.
  StartWith(now_ - 2 * 24 * HOUR, 2);
  Open();
  EXPECT_FALSE(reward_->IsReady());
  EXPECT_EQ(DayText(2), "DAY 3") << "no cell is today";
  rewardMenu_->OnClaimPressed();
  EXPECT_EQ(reward_->ClaimedRewardsCount(), 2) << "nothing to claim";
  EXPECT_EQ(rewardMenu_->timeGroup->gameObject().Find("Text")->GetComponent<engine::Text>()->text,
            "Next Reward In 00:00:00") << "a full period: 24 h show as 00";
  // The hour tells a stored instant from a recomputed one: opened at T, the restart must still
  // read T + 24 h, not T + 25 h.
  now_ += HOUR;
  RestartProcess();
  EXPECT_EQ(reward_->NextTime(), now_ - HOUR + 24 * HOUR) << "the moved instant was stored";
}

class RewardScreenCount : public RewardScreen, public testing::WithParamInterface<int32_t> {};

TEST_P(RewardScreenCount, AtOrPastTheDaysOrBelowZeroOffersNoClaim) {
  int32_t count = GetParam();
  StartWith(now_ - SECOND, count);
  Open();
  EXPECT_FALSE(rewardMenu_->claimButton->gameObject().activeSelf());
  EXPECT_FALSE(rewardMenu_->timeGroup->gameObject().activeSelf());
  rewardMenu_->OnClaimPressed();
  EXPECT_EQ(reward_->ClaimedRewardsCount(), count);
  EXPECT_EQ(Gems(), 0);
}

INSTANTIATE_TEST_SUITE_P(StoredCounts, RewardScreenCount, testing::Values(7, 9, -1));

TEST_F(RewardScreen, SkinDaysShowLockedSkinsPrioritizedFirstAndPayGemsWhenTooFewAreLocked) {
  rewardConfig_.prioritizedSkins = {{"ball", "nope"}, {"ball", "blue"}};
  skinsConfig_.skinPacks.pop_back();  // "ball" alone: red and blue locked
  RestartProcess();
  BuildScreens();
  // Unlocking red through its challenge leaves blue as the one locked skin, which goes to the
  // first skin day, cell 2; cell 6 falls back to gems.
  skins_->FindChallenge("ball", "red")->SetProgress(1);  // one locked skin for two skin days
  now_ += SECOND;
  Open();
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "The prioritized skin \"ball/nope\" names no skin"));
  ASSERT_EQ(rewardMenu_->selectedSkinPrizes.size(), 1u);
  EXPECT_EQ(rewardMenu_->selectedSkinPrizes.at(2).skin->GetId(), "blue");
  EXPECT_TRUE(Cell(6).Find("Gem")->activeSelf()) << "the second skin day pays gems";
  EXPECT_FALSE(Cell(6).Find("Skin")->activeSelf());

  saves_->FlushNow();
  PutFile(DailyReward::SAVE_FILE_NAME, RewardImage(now_ - SECOND, 2));
  reward_->Load();
  Open();
  rewardMenu_->OnClaimPressed();
  EXPECT_FALSE(skins_->FindSkin("ball", "blue")->IsLocked());
  EXPECT_EQ(skins_->GetCurrentSkin("ball")->GetId(), "blue");
  EXPECT_EQ(Gems(), 0);
}

TEST_F(RewardScreen, ClaimingTheLastDayHidesTheClock) {
  StartWith(now_ - SECOND, 6);
  skins_->SetLockAll(false);  // the last (skin) day pays its gems
  Open();
  rewardMenu_->OnClaimPressed();
  // Day i, counted from 0, pays 10 x (i + 1) gems: 10 x 7 for cell 6.
  EXPECT_EQ(Gems(), 70);
  RunSeconds(0.5);
  EXPECT_FALSE(rewardMenu_->timeGroup->gameObject().activeSelf());
}

}  // namespace
