// The daily reward calendar: "daily-reward.bin", readiness on a driven clock, the late-day rule,
// claims and the notification.

#include <gmock/gmock.h>

#include "tests/metagame/daily/DailyFixture.h"

namespace {

// Checks the reward calendar without a screen, by setting the clock or the due instant and reading
// readiness, the stored bytes and the planned notifications. Readiness looks at time alone; the
// claimed count is a separate question, answered by IsRewardAvailable. StartWith swaps the saved
// file between two starts, and a configuration change is likewise followed by a restart.
class DailyRewardCalendar : public DailyFixture {
 protected:
  void SetUp() override {
    DailyFixture::SetUp();
    StartProcess();
  }
  void StartWith(int64_t nextTime, int32_t count) {
    saves_->FlushNow();
    PutFile(DailyReward::SAVE_FILE_NAME, RewardImage(nextTime, count));
    RestartProcess();
  }
  std::vector<Planned> Reminders() const { return PlannedOf(DailyReward::NOTIFICATION_ID); }
};

TEST_F(DailyRewardCalendar, AFirstRunIsClaimableAtOnceAndPlansTheNotificationAnHourAhead) {
  // Starting alone writes the file: due now, no days claimed.
  EXPECT_EQ(StoredBytes(DailyReward::SAVE_FILE_NAME), RewardImage(now_, 0));
  ASSERT_EQ(Reminders().size(), 1u);
  EXPECT_EQ(Reminders()[0].dateTime, now_ + HOUR);
  EXPECT_THAT(Reminders()[0].title, testing::StartsWith("Your daily reward is ready!")) << "dressed by the service";
  EXPECT_THAT(Reminders()[0].text, testing::StartsWith("Don't miss your chance!")) << "dressed by the service";
  EXPECT_FALSE(reward_->IsReady()) << "strictly earlier: not at the very instant";
  now_ += 1;
  EXPECT_TRUE(reward_->IsReady());
}

TEST_F(DailyRewardCalendar, ReadinessAndLatenessCompareStrictlyWithTheDrivenClock) {
  const int64_t period = 24 * HOUR;
  struct Case {
    const char* what;
    int64_t nextTime;  // relative to now
    bool ready;
    // True once more than a whole period has gone by since the due instant, again strictly: with
    // the instant 24 h back, instant + period equals now and the answer is still false; one tick
    // more makes it true.
    bool readyAgain;
  };
  const Case cases[] = {
      {"due in a second", SECOND, false, false},
      {"due now", 0, false, false},
      {"due a tick ago", -1, true, false},
      {"late by exactly one period", -period, true, false},
      {"late by a period and a tick", -period - 1, true, true},
  };
  for (const Case& c : cases) {
    reward_->SetNextTime(now_ + c.nextTime);
    EXPECT_EQ(reward_->IsReady(), c.ready) << c.what;
    EXPECT_EQ(reward_->IsReadyAgain(), c.readyAgain) << c.what;
  }
  StartWith(0, 3);
  EXPECT_TRUE(reward_->IsReady()) << "tick 0 is claimable at once";
  EXPECT_EQ(reward_->ClaimedRewardsCount(), 3);

  rewardConfig_.testMode = true;
  RestartProcess();
  EXPECT_EQ(reward_->Period(), 20 * SECOND);
}

TEST_F(DailyRewardCalendar, AClaimCountsTheDaySavesAndPlansTheNextNotification) {
  now_ += SECOND;
  reward_->OnClaim(now_ + 24 * HOUR);
  EXPECT_EQ(reward_->ClaimedRewardsCount(), 1);
  EXPECT_FALSE(reward_->IsReady());
  // The start has already planned a reminder, so the last one is the claim's.
  EXPECT_EQ(Reminders().back().dateTime, now_ + 24 * HOUR);
  EXPECT_EQ(StoredBytes(DailyReward::SAVE_FILE_NAME), RewardImage(now_ + 24 * HOUR, 1));
  RestartProcess();
  EXPECT_EQ(reward_->ClaimedRewardsCount(), 1);
  EXPECT_EQ(reward_->NextTime(), now_ + 24 * HOUR);

  // Count 7 means cells 0 to 6 are claimed, so cell 6 is refused though the timer is due.
  StartWith(now_ - HOUR, 7);
  EXPECT_TRUE(reward_->IsReady()) << "after the last day the timer still runs (the badge shows)";
  EXPECT_FALSE(reward_->IsRewardAvailable(6));
}

}  // namespace
