// "daily-missions.bin": the due instant, the number of normal missions, a flag, the series number,
// the (progress, collected) pair of each mission in list order, and the series last shown.

#include "engine/core/Log.h"
#include "kernel/save/GameSave.h"
#include "kernel/sessions/LocalDateTime.h"
#include "metagame/daily/DailyMissionsManager.h"
#include "services/notifications/NotificationManager.h"

void DailyMissionsManager::InitFirstTime() {
  missions_.clear();
  missionsSeries_ = 1;
  lastSeenSeries_ = 0;
  // Keeps progress events from saving before the list is whole and nextTime_ is set.
  building_ = true;
  if (BuildNormalMissions(missionsSeries_, std::vector<std::pair<int32_t, bool>>(NORMAL_MISSION_COUNT)))
    AppendSpecialMission(0, false, true);
  building_ = false;
  nextTime_ = GetNextTime();
  // Scheduled for one hour from now, independent of the series' length.
  if (NotificationManager* notifications = NotificationManager::instance.Get())
    notifications->Schedule(NOTIFICATION_ID, LocalDateTime::Now() + 3600 * LocalDateTime::TICKS_PER_SECOND,
                            NOTIFICATION_TITLE, NOTIFICATION_TEXT, NotificationFeel::PRIZE);
  Save();
}

// Reads the fields in exactly the order Save writes them; a change to one needs the same change in
// the other.
void DailyMissionsManager::Load() {
  if (!GameSave::Exists(SAVE_FILE_NAME)) {
    InitFirstTime();
    return;
  }
  GameSave save(GameSave::Type::READ, -1);
  save.Load(SAVE_FILE_NAME);
  nextTime_ = save.ReadLong(0);
  // Must be decided before the next line moves nextTime_ into the future, after which IsReady
  // would no longer report the series as due.
  bool newSeries = IsReady();
  if (newSeries) nextTime_ = GetNextTime();

  int32_t count = save.ReadInt(0);
  // With another count the pairs below would be read out of step, so a new first series replaces
  // the file's contents.
  if (count != NORMAL_MISSION_COUNT) {
    engine::Log::Error(std::string(SAVE_FILE_NAME) + " holds " + std::to_string(count) + " normal missions, not " +
                           std::to_string(NORMAL_MISSION_COUNT) + ": the missions start afresh",
                       ToString());
    InitFirstTime();
    return;
  }
  // The value is dropped; the read only steps past the flag, which Save always writes as true.
  save.ReadBool(true);
  missionsSeries_ = save.ReadInt(0);
  if (newSeries) missionsSeries_ = SeriesAfterLoad(missionsSeries_);

  missions_.clear();
  // The pair is read even when a new series discards it, because lastSeenSeries_ lies behind the
  // pairs in the file.
  auto readState = [&] {
    int32_t progress = save.ReadInt(0);
    bool collected = save.ReadBool(false);
    return newSeries ? std::pair<int32_t, bool>(0, false) : std::pair<int32_t, bool>(progress, collected);
  };
  std::vector<std::pair<int32_t, bool>> states;
  for (int32_t i = 0; i < count; ++i) states.push_back(readState());
  auto [specialProgress, specialCollected] = readState();
  building_ = true;
  bool built = BuildNormalMissions(missionsSeries_, states);
  // For a continued series the stored progress already includes the completed missions; only a new
  // series counts them afresh.
  if (built) AppendSpecialMission(specialProgress, specialCollected, newSeries);
  building_ = false;
  lastSeenSeries_ = save.ReadInt(0);
  // Comes after lastSeenSeries_ is read, or the file would receive the old member value. A
  // continued series needs no write.
  if (newSeries && built) Save();
}

void DailyMissionsManager::Save() {
  // Only a full list of four is written, so a failed build cannot overwrite a good file.
  if (MissionCount() != NORMAL_MISSION_COUNT + 1) {
    engine::Log::Error("No whole series to save: " + std::string(SAVE_FILE_NAME) + " is left as it is", ToString());
    return;
  }
  GameSave save(GameSave::Type::WRITE, SAVE_FILE_VERSION);
  save.WriteLong(nextTime_);
  // Leaves out the special mission: four in the list are stored as 3, the number Load expects.
  save.WriteInt(MissionCount() - 1);
  save.WriteBool(true);
  save.WriteInt(missionsSeries_);
  for (const auto& mission : missions_) {
    save.WriteInt(mission->Progress());
    save.WriteBool(mission->RewardCollected());
  }
  save.WriteInt(lastSeenSeries_);
  save.Save(SAVE_FILE_NAME);
}
