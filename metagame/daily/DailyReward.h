#pragma once
// The daily reward calendar: numbered days claimed one at a time, in order, each once a waiting
// period has passed since the previous claim; a notification announces the next day. The state
// ("daily-reward.bin") is the instant from which the next day may be claimed and the number of
// days claimed. Reached only through Daily.

#include <cstdint>
#include <string>

#include "engine/scene/Component.h"
#include "metagame/daily/DailyRewardConfig.h"

class DailyReward : public engine::Component {
  COMPONENT_TYPE(DailyReward)

 public:
  using RewardType = DailyRewardType;
  using RewardData = DailyRewardData;
  using SkinReward = DailySkinReward;

  static constexpr const char* SAVE_FILE_NAME = "daily-reward.bin";
  static constexpr int32_t SAVE_FILE_VERSION = 0;
  static constexpr const char* NOTIFICATION_ID = "daily-reward";
  static constexpr const char* NOTIFICATION_TITLE = "Your daily reward is ready!";
  static constexpr const char* NOTIFICATION_TEXT = "Don't miss your chance!";
  static constexpr const char* STEP_NAME = "DailyReward";
  static constexpr int32_t TEST_MODE_SECONDS = 20;

  // The asset read at creation; tests may leave it empty and fill `config` themselves.
  std::string configPath = DailyRewardConfig::ASSET_PATH;
  DailyRewardConfig config;
  const DailyRewardConfig& Config() const { return config; }

  int64_t NextTime() const { return nextTime_; }
  void SetNextTime(int64_t ticks) { nextTime_ = ticks; }
  int32_t ClaimedRewardsCount() const { return claimedRewardsCount_; }
  void SetClaimedRewardsCount(int32_t count) { claimedRewardsCount_ = count; }
  int32_t DayCount() const { return static_cast<int32_t>(config.rewards.size()); }
  // The waiting period in ticks.
  int64_t Period() const;

  // The next day may be claimed: its instant is strictly before now.
  bool IsReady() const;
  // The day has been claimable for more than one further period.
  bool IsReadyAgain() const;
  // The late-day rule: a full period starts from now. Not saved here.
  void OverrideSetReady();
  void OnClaim(int64_t nextTime);
  bool IsRewardAvailable(int32_t index) const { return index >= claimedRewardsCount_; }
  void ScheduleNotification(int64_t time);

  // The loading step.
  void Init() { Load(); }
  void Load();
  void Save();
  void InitFirstTime();

  void ReadFields(engine::FieldReader& fields) override;

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;

 private:
  int64_t nextTime_ = 0;
  int32_t claimedRewardsCount_ = 0;
};
