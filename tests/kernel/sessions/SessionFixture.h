#pragma once
// The kept managers the session and retention managers work with: the event bus, the loading
// queue and the save queue, over a scratch data folder.

#include "kernel/events/CoreEvents.h"
#include "kernel/events/EventManager.h"
#include "kernel/loading/ResourceManager.h"
#include "engine/platform/AnalyticsService.h"
#include "tests/support/DesignEventService.h"
#include "tests/kernel/save/SaveFixture.h"

class RecordedAnalytics : public testing_support::DesignEventService {
 public:
  std::vector<std::string> events;
  void SendDesignEvent(std::string_view id, float) override { events.emplace_back(id); }
};

class SessionFixture : public SaveFixture {
 protected:
  void SetUp() override {
    SaveFixture::SetUp();
    engine::AnalyticsService::SetCurrent(&analytics_);
    kept_ = &engine::GameObject::Create("Kept");
    kept_->AddComponent<EventManager>();
    kept_->AddComponent<ResourceManager>();
    saves_ = &kept_->AddComponent<Internal::GameSaveManager>();
  }
  void TearDown() override {
    engine::AnalyticsService::SetCurrent(nullptr);
    SaveFixture::TearDown();
  }
  // First frames queue the steps; the queue runs one step every second frame.
  void RunLoadingQueue() {
    RunFrames(1);
    ResourceManager::instance->ProcessLoadingQueue();
    for (int frame = 0; frame < 40 && !ResourceManager::instance->IsLoadingDone(); ++frame) RunFrames(1);
    ASSERT_TRUE(ResourceManager::instance->IsLoadingDone());
  }
  void Flush() { saves_->FlushNow(); }

  RecordedAnalytics analytics_;
  engine::GameObject* kept_ = nullptr;
  Internal::GameSaveManager* saves_ = nullptr;
};
