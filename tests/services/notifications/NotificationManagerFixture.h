/*
 * Runs a real notification manager against recorders, so tests can read what was sent, cancelled
 * and reported. SetUp installs the clock, zone and services before it creates the kept components.
 * Start then adds the manager and drives the loading queue, and Restart repeats that over the same
 * save files. Tests steer everything through now_, level_ and the preference, which are read live.
 */
#pragma once
// The notification manager over a recording notification service, on a driven clock in a fixed
// zone, with the kept managers it talks to: events, loading, saves, named queries, preferences.

#include <string>
#include <vector>

#include "engine/core/Paths.h"
#include "engine/platform/RecordingLocalNotifications.h"
#include "kernel/events/CoreEvents.h"
#include "kernel/events/EventManager.h"
#include "kernel/loading/ResourceManager.h"
#include "kernel/messages/MessageManager.h"
#include "kernel/preferences/Preferences.h"
#include "kernel/sessions/LocalDateTime.h"
#include "services/notifications/NotificationManager.h"
#include "tests/kernel/save/SaveFixture.h"
#include "tests/support/DesignEventService.h"

class RecordedDesignEvents : public testing_support::DesignEventService {
 public:
  std::vector<std::string> events;
  // The id is copied because a string_view does not own its characters. The value is dropped, and
  // only the order of ids is kept.
  void SendDesignEvent(std::string_view id, float) override { events.emplace_back(id); }
};

// A date of the tests' year, local time.
inline int64_t At(int month, int day, int hour, int minute = 0, int second = 0) {
  return LocalDateTime::FromDate(2026, month, day, hour, minute, second);
}

class NotificationManagerFixture : public SaveFixture {
 protected:
  static constexpr int64_t SECOND = LocalDateTime::TICKS_PER_SECOND;
  static constexpr int64_t MINUTE = 60 * SECOND;
  static constexpr int64_t HOUR = 60 * MINUTE;

  void SetUp() override {
    SaveFixture::SetUp();
    engine::Paths::SetAssetDir(ASSET_DIR);
    now_ = At(5, 12, 12);  // a Tuesday noon
    // The source reads now_ on each call, so assigning now_ moves the time without reinstalling
    // anything.
    LocalDateTime::SetSource([this] { return now_; });
    // A zero offset makes local time equal to UTC, independent of the machine's zone.
    LocalDateTime::SetZone([](int64_t) { return int64_t{0}; });
    engine::AnalyticsService::SetCurrent(&analytics_);
    engine::LocalNotifications::SetCurrent(&service_);
    kept_ = &engine::GameObject::Create("Kept");
    kept_->AddComponent<EventManager>();
    kept_->AddComponent<ResourceManager>();
    kept_->AddComponent<MessageManager>();
    saves_ = &kept_->AddComponent<Internal::GameSaveManager>();
    preferences_ = &kept_->AddComponent<Preferences>();
    MessageManager::instance->Listen("CommonLevel", [this] { return level_; });
  }
  void TearDown() override {
    // The base teardown runs while the recorders and the clock are still installed. The statics
    // are cleared afterwards because they refer to members of this fixture, which would dangle in
    // the next test.
    SaveFixture::TearDown();
    engine::LocalNotifications::SetCurrent(nullptr);
    engine::AnalyticsService::SetCurrent(nullptr);
    LocalDateTime::SetSource(nullptr);
    LocalDateTime::SetZone(nullptr);
  }


  // Creates the manager and runs the loading queue; `switchOn` is the player's setting.
  NotificationManager& Start(bool switchOn = true) {
    // The switch has to be set before the manager loads, because start-up already acts on it.
    preferences_->notifications = switchOn;
    auto& manager = kept_->AddComponent<NotificationManager>();
    RunFrames(1);
    ResourceManager::instance->ProcessLoadingQueue();
    // The frame limit turns a load that never finishes into a failed expectation instead of a
    // hang.
    for (int frame = 0; frame < 40 && !ResourceManager::instance->IsLoadingDone(); ++frame) RunFrames(1);
    EXPECT_TRUE(manager.IsLoaded());
    return manager;
  }
  // A later application start: the manager and the loading queue go, the files stay.
  NotificationManager& Restart(bool switchOn = true) {
    // Pending writes must reach the files first, as the new manager knows the earlier run only
    // from them.
    saves_->FlushNow();
    engine::GameObject::DestroyImmediate(NotificationManager::instance.Get());
    engine::GameObject::DestroyImmediate(ResourceManager::instance.Get());
    kept_->AddComponent<ResourceManager>();
    return Start(switchOn);
  }
  void RaiseInit() { EventManager::instance->Call<Events::Core::Init>(); }

  std::vector<std::string> EventsStartingWith(const std::string& prefix) const {
    std::vector<std::string> found;
    // rfind with position 0 matches at the very start only, so this is a prefix test.
    for (const std::string& e : analytics_.events)
      if (e.rfind(prefix, 0) == 0) found.push_back(e);
    return found;
  }

  int64_t now_ = 0;
  int32_t level_ = 1;
  RecordedDesignEvents analytics_;
  engine::RecordingLocalNotifications service_;
  engine::GameObject* kept_ = nullptr;
  Internal::GameSaveManager* saves_ = nullptr;
  Preferences* preferences_ = nullptr;
};
