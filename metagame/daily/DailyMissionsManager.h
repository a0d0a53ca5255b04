#pragma once
// The daily mission series: three normal missions drawn from the registry of kinds, then the
// special mission (complete the three). Kinds and difficulties are not stored: they are drawn
// again from the series number at every start, with seeds the series number gives, so the
// registry's order is part of "daily-missions.bin". A series lasts `waitHours`; a due series is
// replaced when the game starts or the missions screen opens, and a paid reset replaces the
// three goals at any time. Reached only through Daily.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "metagame/daily/DailyMissionsConfig.h"
#include "metagame/daily/FinishMissionMission.h"
#include "metagame/daily/IDailyMission.h"

class DailyMissionsManager : public engine::Component {
  COMPONENT_TYPE(DailyMissionsManager)

 public:
  using FinishMissionMission = ::FinishMissionMission;
  using SkinReward = DailySkinReward;
  using Factory = std::function<std::unique_ptr<IDailyMission>(int32_t difficulty, int32_t progress, bool collected)>;
  struct MissionKind {
    std::string name;
    Factory create;
  };
  using ListOfTypes = std::vector<MissionKind>;

  static constexpr const char* SAVE_FILE_NAME = "daily-missions.bin";
  static constexpr int32_t SAVE_FILE_VERSION = 0;
  static constexpr const char* NOTIFICATION_ID = "daily-missions";
  static constexpr const char* NOTIFICATION_TITLE = "New daily missions are here!";
  static constexpr const char* NOTIFICATION_TEXT = "Don't miss your chance!";
  static constexpr const char* STEP_NAME = "DailyMissionsManager";
  static constexpr int32_t MIN_DIFFICULTY = 1;
  static constexpr int32_t MAX_DIFFICULTY = 4;
  static constexpr int32_t NORMAL_MISSION_COUNT = 3;
  static constexpr int32_t TEST_MODE_SECONDS = 5;

  // Kinds in registration order; no duplicate check.
  static ListOfTypes& registeredMissions();
  template <class Kind>
  static void Register() {
    registeredMissions().push_back({Kind::KIND_NAME, [](int32_t difficulty, int32_t progress, bool collected) {
                                      return std::unique_ptr<IDailyMission>(
                                          IDailyMission::Create<Kind>(difficulty, progress, collected));
                                    }});
  }

  // The seed of the difficulty of mission `index`: series x 100 + index, wrapping as 32 bits do.
  static int32_t GetSeed(int32_t missionSeries, int32_t index);
  // A reset's next number: from 2147483646 on it starts over at 1.
  static int32_t SeriesAfterReset(int32_t series);
  // A due series found at start-up: one more, and 1 after 2147483647.
  static int32_t SeriesAfterLoad(int32_t series);

  // The asset read at creation; tests may leave it empty and fill `config` themselves.
  std::string configPath = DailyMissionsConfig::ASSET_PATH;
  DailyMissionsConfig config;
  const DailyMissionsConfig& Config() const { return config; }

  int32_t MissionsSeries() const { return missionsSeries_; }
  int64_t NextTime() const { return nextTime_; }
  int32_t LastSeenSeries() const { return lastSeenSeries_; }
  // Now plus the series' length.
  int64_t GetNextTime() const;
  // The series timer is due: its instant is strictly before now.
  bool IsReady() const;

  // Null outside the series (or before the loading step ran).
  IDailyMission* GetMissionByIndex(int32_t index) const;
  int32_t GetSpecialMissionIndex() const { return static_cast<int32_t>(missions_.size()) - 1; }
  int32_t MissionCount() const { return static_cast<int32_t>(missions_.size()); }
  // The start menu's badge: 1 for a due or unseen series or an unclaimed complete mission.
  int32_t GetNotificationCount() const;

  // A new series: `ad` for the paid reset, which keeps an unclaimed special mission and its timer.
  void ResetMissions(bool ad);
  void SetMissionRewardCollected(IDailyMission& mission);
  void OnSeenMissions();

  // The loading step: the registry's framework kinds, then the file.
  void Init();
  void Load();
  void Save();
  void InitFirstTime();

  void ReadFields(engine::FieldReader& fields) override;

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDestroy() override;

 private:
  // Builds the three normal missions of `series` from (progress, collected) pairs; false, with
  // nothing built, when the registry holds too few kinds.
  bool BuildNormalMissions(int32_t series, const std::vector<std::pair<int32_t, bool>>& states);
  // A fresh special mission also counts the normal missions already complete.
  void AppendSpecialMission(int32_t progress, bool collected, bool fresh);
  std::optional<std::vector<int32_t>> DrawKinds(int32_t series, int32_t count) const;
  void OnMissionProgress();

  std::vector<std::unique_ptr<IDailyMission>> missions_;
  int32_t missionsSeries_ = 1;
  int64_t nextTime_ = 0;
  int32_t lastSeenSeries_ = 0;
  // While a series is being built its missions' progress events write nothing.
  bool building_ = false;
};
