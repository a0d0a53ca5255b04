// Remote values on the desktop: "remote-config.json" in the data folder arrives a little after the
// analytics service started, and is announced like values from the service's server.
#include <fstream>

#include "engine/platform/DesktopRemoteValues.h"
#include "kernel/events/EventManager.h"
#include "kernel/events/ServiceEvents.h"
#include "kernel/loading/ResourceManager.h"
#include "services/analytics/RemoteConfigManager.h"
#include "tests/kernel/save/SaveFixture.h"
#include "tests/support/DesignEventService.h"

namespace {

// Accepts design events and drops them. These tests only need some service to be current, since
// that is what the remote values wait for.
class QuietService : public testing_support::DesignEventService {
 public:
  void SendDesignEvent(std::string_view, float) override {}
};

class DesktopRemoteValuesTest : public SaveFixture {
 protected:
  void Launch() {
    auto& managers = engine::GameObject::Create("Managers");
    auto& events = managers.AddComponent<EventManager>();
    auto& loading = managers.AddComponent<ResourceManager>();
    managers.AddComponent<RemoteConfigManager>();
    // The listener is added before the first frame, so no announcement can be missed and received_
    // counts them all.
    events.AddListener<Events::Analytics::RemoteConfigReceived>(EventOwner::Plain(this, "test"),
                                                                std::function<void()>([this] { ++received_; }));
    RunFrames(1);
    loading.ProcessLoadingQueue();
    RunFrames(5);
    ASSERT_TRUE(loading.IsLoadingDone());
  }
  void StartService() { engine::AnalyticsService::SetCurrent(&service_); }
  void TearDown() override {
    // Clears the pointer to service_ before this fixture and its member are destroyed.
    engine::AnalyticsService::SetCurrent(nullptr);
    SaveFixture::TearDown();
  }
  void Write(const std::string& text) {
    // The temporary stream closes at the end of the statement, so the text is in the file before
    // the test goes on.
    std::ofstream(dataDir_ / engine::DesktopRemoteValues::FILE_NAME) << text;
  }
  // Counts 60 frames to a second, so 0.4 seconds are 24 frames and 0.2 are 12.
  void RunSeconds(double seconds) { RunFrames(static_cast<int>(seconds * 60)); }

  QuietService service_;
  int received_ = 0;
};

// The values must arrive between 24 and 36 frames after the service starts, and a full second
// without a service brings nothing. The number 5 under "level" is not a text, so that key alone is
// dropped and its fallback "none" is returned, while "ad_max" still arrives.
TEST_F(DesktopRemoteValuesTest, TheFileArrivesAfterTheServiceStartsAndIsAnnouncedOnce) {
  Write(R"({"ad_max": "unlimited", "level": 5})");
  Launch();
  RunSeconds(1);
  EXPECT_EQ(received_, 0) << "no service, no values";

  StartService();
  RunSeconds(0.4);
  EXPECT_EQ(received_, 0);
  RunSeconds(0.2);
  EXPECT_EQ(received_, 1);
  EXPECT_EQ(RemoteConfigManager::GetConfig("ad_max", "0"), "unlimited");
  EXPECT_EQ(RemoteConfigManager::GetConfig("level", "none"), "none");
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "Remote value \"level\" in " +
                                                         (dataDir_ / "remote-config.json").string() +
                                                         " is not a text and is left out"));
}

// Here the service is current before the launch, so the wait for it is not what keeps the values
// away. The text breaks off after the key, which makes the whole file unusable: nothing is
// announced and GetConfig returns the caller's fallback "0".
TEST_F(DesktopRemoteValuesTest, ADamagedFileIsLoggedAndGivesNoValues) {
  Write(R"({"ad_max": )");
  StartService();
  Launch();
  RunSeconds(1);
  EXPECT_EQ(received_, 0);
  EXPECT_EQ(RemoteConfigManager::GetConfig("ad_max", "0"), "0");
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "Damaged remote values " +
                                                         (dataDir_ / "remote-config.json").string() +
                                                         ": it needs one object of keys to texts"));
}

}  // namespace
