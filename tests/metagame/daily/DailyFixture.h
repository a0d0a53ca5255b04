/*
 * Sets up a driven clock and a recording notification service for each test, and leaves it to the
 * test to call StartProcess, so files and configurations can be prepared first. StartProcess
 * creates the managers, then the daily features on an object of their own, and runs the loading
 * queue. RestartProcess repeats this over the flushed files, while the clock, the configurations
 * and the recorded notifications stay in the fixture. The two image builders at the end produce
 * save files for a test to place or compare.
 */
#pragma once
// The daily features over a scratch data folder and a driven clock: the bus, the queries, the
// loading and save queues, a small skins manager and the daily holder with its two features. A
// "process" is one set of them; RestartProcess flushes the files and starts a fresh set over
// them, with the notification manager over a recording notification service.

#include <string>
#include <vector>

#include "engine/platform/RecordingLocalNotifications.h"
#include "kernel/events/EventManager.h"
#include "kernel/events/MetagameEvents.h"
#include "kernel/loading/ResourceManager.h"
#include "kernel/messages/MessageManager.h"
#include "kernel/preferences/Preferences.h"
#include "kernel/sessions/LocalDateTime.h"
#include "metagame/daily/Daily.h"
#include "metagame/daily/DailyMissions.h"
#include "metagame/daily/DailyMissionsManager.h"
#include "metagame/daily/DailyReward.h"
#include "metagame/skins/SkinsManager.h"
#include "services/notifications/NotificationManager.h"
#include "tests/kernel/save/SaveFixture.h"

class DailyFixture : public SaveFixture {
 public:
  static constexpr int64_t SECOND = LocalDateTime::TICKS_PER_SECOND;
  static constexpr int64_t HOUR = 3600 * SECOND;

  // "ball": default, red, blue; "track": default, grass: three skins locked at first.
  static SkinsConfig SmallSkins() {
    SkinsConfig config;
    for (auto [id, skins] : {std::pair<const char*, std::vector<const char*>>{"ball", {"default", "red", "blue"}},
                             {"track", {"default", "grass"}}}) {
      SkinPack& pack = config.skinPacks.emplace_back();
      pack.id = id;
      for (const char* skin : skins) pack.skins.emplace_back(skin, "prefabs/skins/none.json");
      pack.prices = {100};
    }
    return config;
  }
  static DailyMissionsConfig MissionsConfig() {
    DailyMissionsConfig config;
    config.waitHours = 24;
    config.gemCountBase = 10;
    return config;
  }
  // Seven days, the third and the last skin days.
  static DailyRewardConfig RewardConfig() {
    DailyRewardConfig config;
    config.waitHours = 24;
    // Days count from 0 here, so 2 and 6 are the third and seventh. The values rise from 10 to 70.
    for (int32_t day = 0; day < 7; ++day)
      config.rewards.push_back({day == 2 || day == 6 ? DailyRewardType::SKIN : DailyRewardType::GEM, 10 * (day + 1)});
    return config;
  }

 protected:
  void SetUp() override {
    SaveFixture::SetUp();
    now_ = LocalDateTime::FromDate(2026, 3, 14, 12);
    // The clock reads now_ at each call, so a test moves time by changing that field. The zone
    // offset is 0 for any time, which makes local time and UTC the same.
    LocalDateTime::SetSource([this] { return now_; });
    LocalDateTime::SetZone([](int64_t) { return int64_t{0}; });
    engine::LocalNotifications::SetCurrent(&notificationService_);
  }
  void TearDown() override {
    SaveFixture::TearDown();
    // The time source captures this fixture and the notification service is one of its members, so
    // both must be detached before the fixture is destroyed.
    LocalDateTime::SetSource(nullptr);
    LocalDateTime::SetZone(nullptr);
    engine::LocalNotifications::SetCurrent(nullptr);
  }
  struct Planned {
    int64_t dateTime;  // local
    std::string title;
    std::string text;
  };
  // The pending custom notifications of that id.
  std::vector<Planned> PlannedOf(const std::string& id) const {
    std::vector<Planned> planned;
    // Joins two lists by id: the manager's saved entries give the time, the service's pending ones
    // the title and text. An entry missing from either side isn't returned, so a cancelled
    // notification doesn't count even if it is still in the save.
    for (const StoredNotification& n : NotificationManager::instance->save.notifications) {
      if (n.type != NotificationType::CUSTOM || n.contextId != id) continue;
      for (const engine::LocalNotification& sent : notificationService_.pending)
        if (sent.id == n.id) planned.push_back({n.dateTime, sent.title, sent.text});
    }
    return planned;
  }

  void StartProcess() {
    kept_ = &engine::GameObject::Create("Managers");
    kept_->KeepOnSceneLoad();
    events_ = &kept_->AddComponent<EventManager>();
    // No level manager is created here, so the fixture answers the level query itself with 1.
    kept_->AddComponent<MessageManager>().Listen("CommonLevel", [] { return 1; });
    kept_->AddComponent<ResourceManager>();
    saves_ = &kept_->AddComponent<Internal::GameSaveManager>();
    kept_->AddComponent<Preferences>().notifications = true;
    kept_->AddComponent<NotificationManager>();
    AddManagers(*kept_);
    auto& skinsObject = engine::GameObject::Create("Skins");
    // As with the daily object below, components are added and configured while the object is
    // inactive. Clearing configPath and setting config must come before the activation.
    skinsObject.SetActive(false);
    skinsObject.SetParent(kept_);
    skins_ = &skinsObject.AddComponent<SkinsManager>();
    skins_->configPath.clear();
    skins_->config = skinsConfig_;
    skinsObject.SetActive(true);

    daily_ = &engine::GameObject::Create("Daily");
    daily_->KeepOnSceneLoad();
    daily_->SetActive(false);
    daily_->AddComponent<Daily>();
    reward_ = &daily_->AddComponent<DailyReward>();
    reward_->configPath.clear();
    reward_->config = rewardConfig_;
    missions_ = &daily_->AddComponent<DailyMissionsManager>();
    missions_->configPath.clear();
    missions_->config = missionsConfig_;
    daily_->AddComponent<DailyMissions>();
    daily_->SetActive(true);
    RunLoadingQueue();
  }
  // Other kept managers a test needs, added before the skins and the daily features.
  virtual void AddManagers(engine::GameObject& /*kept*/) {}

  void RestartProcess() {
    // Flushing comes first, since queued writes would otherwise be lost with the save manager. The
    // daily object is then destroyed before the managers it was built on.
    saves_->FlushNow();
    engine::GameObject::DestroyImmediate(daily_);
    engine::GameObject::DestroyImmediate(kept_);
    StartProcess();
  }
  void RunLoadingQueue() {
    RunFrames(1);
    ResourceManager::instance->ProcessLoadingQueue();
    // Waits at most 60 frames, so a load that never finishes fails the check below instead of
    // hanging. That check ends only this function, not the test that called it.
    for (int frame = 0; frame < 60 && !ResourceManager::instance->IsLoadingDone(); ++frame) RunFrames(1);
    ASSERT_TRUE(ResourceManager::instance->IsLoadingDone());
  }
  Bytes StoredBytes(const std::string& name) {
    // Saves are queued, so the file is read only after the queue has been written out.
    saves_->FlushNow();
    return FileBytes(name);
  }
  template <class Event>
  void Raise(const Event& event = Event()) {
    events_->Call(event);
  }

  int64_t now_ = 0;
  engine::RecordingLocalNotifications notificationService_;
  // StartProcess copies these three configurations into the managers. A change made by a test
  // takes effect at the next start, not in managers already running.
  SkinsConfig skinsConfig_ = SmallSkins();
  DailyMissionsConfig missionsConfig_ = MissionsConfig();
  DailyRewardConfig rewardConfig_ = RewardConfig();
  engine::GameObject* kept_ = nullptr;
  engine::GameObject* daily_ = nullptr;
  EventManager* events_ = nullptr;
  Internal::GameSaveManager* saves_ = nullptr;
  SkinsManager* skins_ = nullptr;
  DailyReward* reward_ = nullptr;
  DailyMissionsManager* missions_ = nullptr;
};

// The bytes of "daily-missions.bin" as the manager writes them.
struct MissionsFile {
  int64_t nextTime = 0;
  int32_t normalCount = 3;
  int32_t series = 1;
  std::vector<std::pair<int32_t, bool>> missions{{0, false}, {0, false}, {0, false}, {0, false}};
  int32_t lastSeen = 0;

  // The order and types of the writes are the file's layout, so they must change together with the
  // manager's own save code. The missions are written as pairs of progress and collected flag
  // without a count, four by default.
  Bytes Image() const {
    GameSave save(GameSave::Type::WRITE, DailyMissionsManager::SAVE_FILE_VERSION);
    save.WriteLong(nextTime);
    save.WriteInt(normalCount);
    save.WriteBool(true);
    save.WriteInt(series);
    for (auto [progress, collected] : missions) {
      save.WriteInt(progress);
      save.WriteBool(collected);
    }
    save.WriteInt(lastSeen);
    return save.data();
  }
};

// The reward file holds just the next time and the count, written in that order under the reward
// feature's own version.
inline Bytes RewardImage(int64_t nextTime, int32_t count) {
  GameSave save(GameSave::Type::WRITE, DailyReward::SAVE_FILE_VERSION);
  save.WriteLong(nextTime);
  save.WriteInt(count);
  return save.data();
}
