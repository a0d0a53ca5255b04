/*
 * Puts one fresh set of managers around a Roulette on a kept object and lets a test drive its
 * time, restarts and stored bytes by hand. SetUp makes now_ the clock and the zone offset zero, so
 * SetNow and Advance are what move time. A test plants a file if it wants one, then calls Start,
 * which loads it; roulette_ and saves_ are null before that. Image builds bytes to plant or
 * expect, and Stored flushes queued saves before it reads the file, so the two can be compared.
 */
#pragma once
// The prize wheel's state over a scratch data folder, on a clock the test drives in a zone of its
// own, with the notification manager over a recording notification service. A "process" is one set of kept managers; Restart flushes the
// files and starts a fresh set over them.

#include <optional>
#include <string>
#include <vector>

#include "engine/platform/RecordingLocalNotifications.h"
#include "kernel/events/EventManager.h"
#include "kernel/loading/ResourceManager.h"
#include "kernel/messages/MessageManager.h"
#include "kernel/preferences/Preferences.h"
#include "kernel/save/GameSave.h"
#include "kernel/sessions/LocalDateTime.h"
#include "metagame/roulette/Roulette.h"
#include "services/notifications/NotificationManager.h"
#include "tests/kernel/save/SaveFixture.h"

class RouletteFixture : public SaveFixture {
 public:
  static constexpr int64_t SECOND = LocalDateTime::TICKS_PER_SECOND;
  static constexpr int64_t HOUR = 3600 * SECOND;
  static inline const int64_t T0 = LocalDateTime::FromDate(2026, 3, 10, 12);

  // waitHours 6, maxAdSpins 2, sectors 0-7 paying 10, 20, ... gems; 1 and 5 are skin sectors.
  static RouletteConfig SmallConfig() {
    RouletteConfig config;
    config.waitHours = 6;
    config.maxAdSpins = 2;
    for (int32_t i = 0; i < RouletteConfig::SECTOR_COUNT; ++i)
      config.prizes.push_back({i == 1 || i == 5 ? RoulettePrizeType::SKIN : RoulettePrizeType::GEM, 10, 10 * (i + 1)});
    return config;
  }
  // The sector count comes right before the sectors, so an image without sectors ends in the four
  // bytes of that count.
  static Bytes Image(int64_t ticks, int32_t cycles, std::vector<int32_t> used) {
    GameSave save(GameSave::Type::WRITE, Roulette::SAVE_FILE_VERSION);
    save.WriteLong(ticks);
    save.WriteInt(cycles);
    save.WriteInt(static_cast<int32_t>(used.size()));
    for (int32_t index : used) save.WriteInt(index);
    return save.data();
  }
  // The times of the pending "roulette" reminders.
  static std::vector<int64_t> Reminders() {
    std::vector<int64_t> times;
    for (const StoredNotification& n : NotificationManager::instance->save.notifications)
      if (n.type == NotificationType::CUSTOM && n.contextId == Roulette::NOTIFICATION_ID) times.push_back(n.dateTime);
    return times;
  }

  void SetNow(int64_t ticks) { now_ = ticks; }
  void Advance(int64_t ticks) { now_ += ticks; }

  void Start(RouletteConfig config = SmallConfig()) {
    // Copied before the move below, because Restart starts the next set from the same
    // configuration.
    config_ = config;
    kept_ = &engine::GameObject::Create("Managers");
    kept_->KeepOnSceneLoad();
    events_ = &kept_->AddComponent<EventManager>();
    loading_ = &kept_->AddComponent<ResourceManager>();
    kept_->AddComponent<MessageManager>().Listen("CommonLevel", [] { return 1; });
    saves_ = &kept_->AddComponent<Internal::GameSaveManager>();
    kept_->AddComponent<Preferences>().notifications = true;
    kept_->AddComponent<NotificationManager>();
    auto& wheel = kept_->AddComponent<Roulette>();
    wheel.configPath.clear();
    wheel.config = std::move(config);
    roulette_ = &wheel;
    RunFrames(1);
    loading_->ProcessLoadingQueue();
    // At most 40 more frames, so a load that never ends fails the assertion instead of hanging the
    // run.
    for (int frame = 0; frame < 40 && !loading_->IsLoadingDone(); ++frame) RunFrames(1);
    ASSERT_TRUE(loading_->IsLoadingDone());
  }
  // Flushes first, so that queued writes are in the files the next set reads. The clock stays
  // where it is. Start replaces roulette_ and the other pointers, so a Roulette reference taken
  // before this call must not be used after it.
  void Restart() {
    saves_->FlushNow();
    engine::GameObject::DestroyImmediate(kept_);
    Start(config_);
  }
  // Gives the table's action functions, which are no members, a way to the protected roulette_.
  bool IsReadyNow() const { return roulette_->IsReady(); }
  Bytes Stored() {
    saves_->FlushNow();
    return FileBytes(Roulette::SAVE_FILE_NAME);
  }

 protected:
  void SetUp() override {
    SaveFixture::SetUp();
    now_ = T0;
    LocalDateTime::SetSource([this] { return now_; });
    LocalDateTime::SetZone([](int64_t) { return int64_t{0}; });
    engine::Paths::SetAssetDir(ASSET_DIR);
    engine::LocalNotifications::SetCurrent(&service_);
  }
  void TearDown() override {
    SaveFixture::TearDown();
    // The clock source captures this fixture, so it must be gone before the fixture is.
    LocalDateTime::SetSource(nullptr);
    LocalDateTime::SetZone(nullptr);
    engine::LocalNotifications::SetCurrent(nullptr);
  }

  int64_t now_ = 0;
  RouletteConfig config_;
  engine::GameObject* kept_ = nullptr;
  EventManager* events_ = nullptr;
  ResourceManager* loading_ = nullptr;
  Internal::GameSaveManager* saves_ = nullptr;
  Roulette* roulette_ = nullptr;
  engine::RecordingLocalNotifications service_;
};
