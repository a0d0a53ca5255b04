// A child claims daily rewards as fast as it can, each claim and its gems one save group, and
// starts the calendar over by spending the gems back in another group; it is killed with SIGKILL
// at random moments. After every kill, "daily-reward.bin" and "gems.bin" agree: the gems are those
// of the days claimed, so no kill ever paid a day twice or lost a paid claim.

#include "kernel/events/ProgressionEvents.h"
#include "kernel/save/SaveGroup.h"
#include "tests/kernel/save/KilledWriter.h"
#include "tests/metagame/daily/DailyScreenFixture.h"
#include "ui/framework/panels/Ui.h"

namespace {

constexpr int KILL_COUNT = 25;

// Day i pays 10 x (i + 1) gems.
int32_t GemsAfter(int32_t claimed) { return 10 * claimed * (claimed + 1) / 2; }

class KilledClaims : public DailyScreenFixture {
 protected:
  void SetUp() override {
    // The child starts the game itself: a writer thread does not survive a fork.
    DailyFixture::SetUp();
    InstallInterface();
    skinsConfig_.skinPacks.clear();  // every day pays gems
  }

  [[noreturn]] void RunChild(int ackFd) {
    StartProcess();
    BuildScreens();
    for (int32_t round = 1;; ++round) {
      now_ = reward_->NextTime() + SECOND;
      Ui::MakeVisible(rewardMenu_->group());
      rewardMenu_->OnShow();
      if (reward_->ClaimedRewardsCount() >= reward_->DayCount()) {
        SaveGroup group;
        events_->Call(Events::Progression::SpendGems(Gems()));
        reward_->SetClaimedRewardsCount(0);
        reward_->Save();
      } else {
        rewardMenu_->OnClaimPressed();
      }
      while (saves_->IsWriting() || !saves_->saveQueue().IsEmpty()) RunFrames(1);
      if (::write(ackFd, &round, sizeof round) != sizeof round) break;
    }
    ::_exit(1);
  }
};

TEST_F(KilledClaims, AfterEveryKillTheClaimedDaysAndTheGemsAgree) {
  std::mt19937 random(28);
  for (int kill = 0; kill < KILL_COUNT; ++kill) {
    killed_writer::Outcome run = killed_writer::RunAndKill([&](int ackFd) { RunChild(ackFd); }, random, 20000);
    ASSERT_TRUE(run.acknowledged) << "the child never finished a claim";
    Internal::GameSaveManager::RecoverInterruptedGroup();
    // A file not written yet holds its first-run value.
    std::optional<int32_t> claimed = 0, balance = 0;
    if (FileExists(DailyReward::SAVE_FILE_NAME)) {
      SaveDataReader reward(FileBytes(DailyReward::SAVE_FILE_NAME));
      reward.ReadInt32();
      reward.ReadInt64();
      claimed = reward.ReadInt32();
    }
    if (FileExists(GemManager::SAVE_FILE_NAME)) {
      SaveDataReader gems(FileBytes(GemManager::SAVE_FILE_NAME));
      gems.ReadInt32();
      balance = gems.ReadInt32();
    }
    ASSERT_TRUE(claimed && balance) << "a file is not whole after kill " << kill;
    EXPECT_EQ(*balance, GemsAfter(*claimed)) << *claimed << " days claimed, after kill " << kill;
  }
}

}  // namespace
