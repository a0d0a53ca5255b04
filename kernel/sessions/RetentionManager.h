#pragma once
// Tracks the run of consecutive calendar days on which the game is open, in "retention.bin".
// The daily check runs at once after loading and then every 5 s of game time: a day after the
// run's last day extends it, the last day itself changes nothing, any other date starts anew.

#include <cstdint>

#include "engine/scene/Component.h"

class RetentionManager : public engine::Component {
  COMPONENT_TYPE(RetentionManager)

 public:
  static constexpr int32_t SAVE_FILE_VERSION = 0;
  static constexpr const char* SAVE_FILE_NAME = "retention.bin";
  static constexpr const char* STEP_NAME = "RetentionManager";
  static constexpr float DAILY_CHECK_INTERVAL = 5;

  static engine::Handle<RetentionManager> instance;

  int64_t firstTime = 0;             // ticks of the first start ever
  int64_t consecutiveStartTime = 0;  // ticks at which the current run began
  int32_t consecutiveDayCount = 0;

  int32_t GetConsecutiveDayCount() const { return consecutiveDayCount; }
  void Load();
  void Save();
  void CheckDay();

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;

 private:
  engine::Routine DailyCheck();
};
