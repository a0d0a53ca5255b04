/*
 * Checks when received remote values are announced and what a lookup gives without them. The
 * fixture makes a fake analytics service the current one and counts announcements in received_. An
 * open step in the loading queue separates values that come before its end from those that come
 * after, and FinishLoading crosses that line.
 */
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "kernel/events/EventManager.h"
#include "kernel/events/ServiceEvents.h"
#include "kernel/loading/ResourceManager.h"
#include "services/analytics/RemoteConfigManager.h"
#include "tests/support/DesignEventService.h"
#include "tests/support/EngineFixture.h"

namespace {

class RemoteValuesService : public testing_support::DesignEventService {
 public:
  void SendDesignEvent(std::string_view, float) override {}
};

class RemoteConfigManagerTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // Cleared again in TearDown, because the service is a member of the fixture and the current
    // pointer must not outlast it.
    engine::AnalyticsService::SetCurrent(&service_);
    auto& managers = engine::GameObject::Create("Managers");
    auto& events = managers.AddComponent<EventManager>();
    loading_ = &managers.AddComponent<ResourceManager>();
    managers.AddComponent<RemoteConfigManager>();
    events.AddListener<Events::Analytics::RemoteConfigReceived>(EventOwner::Plain(this, "test"),
                                                                std::function<void()>([this] { ++received_; }));
    // A step that holds the queue open until the test lets it end.
    RunFrames(1);
    loading_->AddToLoadingQueue([] {}, "Slow", false);
  }
  void TearDown() override {
    engine::AnalyticsService::SetCurrent(nullptr);
    EngineFixture::TearDown();
  }
  void FinishLoading() {
    loading_->ProcessLoadingQueue();
    // At most 40 frames, so a queue that does not end fails the assertion below instead of hanging
    // the test.
    for (int frame = 0; frame < 40 && !loading_->IsLoadingDone(); ++frame) RunFrames(1);
    ASSERT_TRUE(loading_->IsLoadingDone());
  }

  RemoteValuesService service_;
  ResourceManager* loading_ = nullptr;
  int received_ = 0;
};

TEST_F(RemoteConfigManagerTest, ValuesBeforeTheQueueEndsAreAnnouncedOnceWhenItEnds) {
  service_.ReceiveRemoteValues({{"ad_max", "3"}});
  // The second batch replaces the first value without adding an announcement: the count ends at 1
  // and the lookup gives "unlimited".
  service_.ReceiveRemoteValues({{"ad_max", "unlimited"}});
  RunFrames(3);
  EXPECT_EQ(received_, 0);
  FinishLoading();
  RunFrames(2);
  EXPECT_EQ(received_, 1);
  EXPECT_EQ(RemoteConfigManager::GetConfig("ad_max", "0"), "unlimited");
}

TEST_F(RemoteConfigManagerTest, ValuesAfterTheQueueEndedAreAnnouncedAtOnce) {
  FinishLoading();
  service_.ReceiveRemoteValues({{"ad_max", "2"}});
  // No frame runs in between, so the event is raised inside the receiving call.
  EXPECT_EQ(received_, 1);
}

TEST_F(RemoteConfigManagerTest, AMissingValueOrServiceGivesTheDefault) {
  EXPECT_EQ(RemoteConfigManager::GetConfig("ad_max", "0"), "0");
  service_.ReceiveRemoteValues({{"other", "1"}});
  EXPECT_EQ(RemoteConfigManager::GetConfig("ad_max", "0"), "0");
  engine::AnalyticsService::SetCurrent(nullptr);
  // "other" was received as "1" above, but without a current service the lookup falls back to the
  // default.
  EXPECT_EQ(RemoteConfigManager::GetConfig("other", "none"), "none");
}

}  // namespace
