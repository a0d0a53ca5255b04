#pragma once
// The prize wheel's state across restarts, kept in "roulette.bin": the moment from which the next
// free spin is ready, the count of waiting periods that seeds the wheel's skin prizes and resting
// angle, and the sectors won in the current period. A period has one free spin and at most
// `maxAdSpins` extra spins, each sector won at most once; the wheel screen spins, draws and pays.
//
// Taking the free spin moves the timer in memory only: the timer, the won sector and the prize
// reach the disk together when the wheel stops (the screen opens one save group for them), so a
// kill in between leaves the spin untaken rather than taken and unpaid.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "metagame/roulette/RouletteConfig.h"
#include "services/notifications/NotificationContent.h"

class Roulette : public engine::Component {
  COMPONENT_TYPE(Roulette)

 public:
  using PrizeType = RoulettePrizeType;
  using PrizeData = RoulettePrizeData;

  static constexpr const char* SAVE_FILE_NAME = "roulette.bin";
  static constexpr int32_t SAVE_FILE_VERSION = 0;
  static constexpr const char* STEP_NAME = "Roulette";
  static constexpr const char* CONSOLE_NAMESPACE = "roulette";
  static constexpr const char* NOTIFICATION_ID = "roulette";
  static constexpr const char* NOTIFICATION_TITLE = "Your free spin is ready!";
  static constexpr const char* NOTIFICATION_TEXT = "Don't miss your chance!";
  static constexpr int64_t FIRST_NOTIFICATION_SECONDS = 3600;
  static constexpr int64_t TEST_MODE_LOAD_SECONDS = 20;
  static constexpr int64_t TEST_MODE_SPIN_SECONDS = 30;
  // The last tick of the year 9999; a stored instant past it (or before the year 1) reads as 0.
  static constexpr int64_t MAX_TICKS = 3'155'378'975'999'999'999;

  static engine::Handle<Roulette> instance;

  // The asset read at creation; tests may clear it and fill `config` themselves.
  std::string configPath = RouletteConfig::ASSET_PATH;
  RouletteConfig config;
  const RouletteConfig& Config() const { return config; }

  int64_t NextTime() const { return nextTime_; }
  void SetNextTime(int64_t ticks) { nextTime_ = ticks; }
  int32_t WaitCycleCount() const { return waitCycleCount_; }
  void SetWaitCycleCount(int32_t count) { waitCycleCount_ = count; }

  // The stored instant lies strictly before the local time now.
  bool IsReady() const;
  // Takes the free spin: the period count moves on and the timer restarts, in memory; both are
  // written, and the notification scheduled, by the OnSelected that ends the spin.
  void OnNormalSpin();
  // A newly won sector joins the list and the file is written; a sector already won changes nothing.
  void OnSelected(int32_t rewardIndex);
  bool IsRewardAvailable(int32_t index) const;
  std::vector<int32_t> GetUsedRewards() const { return usedIndices_; }
  int32_t GetUsedRewardsCount() const { return static_cast<int32_t>(usedIndices_.size()); }
  void ResetRewards();
  // The console's reset: ready now, the period count moved on, nothing written.
  void OverrideSetReady();
  void ScheduleNotification(int64_t time);

  // The configured prize of a sector; none for a sector the configuration lacks.
  const PrizeData* PrizeAt(int32_t index) const;
  // Each sector's weight in the next draw: its chance while unwon, else 0 (also for a missing prize).
  std::vector<int32_t> SectorWeights() const;
  // Some unwon sector can still be drawn.
  bool HasDrawableSector() const;
  // The free spin is offered: ready, nothing won yet, and a sector to draw.
  bool CanSpinFree() const;
  // An extra spin is offered: something won, no more than `maxAdSpins`, and a sector to draw.
  bool CanSpinExtra() const;

  // "roulette.bin" (RouletteSaveFile.cpp).
  void Load();
  void Save();
  void InitFirstTime();
  // Logs what in the configuration could leave a spin without a sector.
  void CheckConfig() const;

  // The loading step, after the notification service's own (a reminder asked for before it would be
  // dropped): console command, the file, then the period's reset and test mode.
  void Init();

  void ReadFields(engine::FieldReader& fields) override;

 protected:
  void OnFirstFrame() override;

 private:
  void InitConsoleCommands();
  void ReadUsedIndices(class GameSave& save);

  int64_t nextTime_ = 0;
  int32_t waitCycleCount_ = 0;
  std::vector<int32_t> usedIndices_;
  // A free spin's timer not yet on the disk.
  bool spinTimerUnsaved_ = false;
};
