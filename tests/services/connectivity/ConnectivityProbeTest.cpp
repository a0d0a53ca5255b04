/*
 * Drives the real HTTP probe client through the overlay against local HTTPS servers and listeners.
 * Each table row gets its own client and overlay, runs one frame to start three probes, then keeps
 * running frames until the first check has ended and its verdict can be read. The certificates are
 * shared by the suite, while the server and the two listeners belong to a single test.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "services/connectivity/HttpProbeClient.h"
#include "tests/engine/net/LoopbackHttpsServer.h"
#include "tests/services/connectivity/OverlayFixture.h"

namespace {

// The game's probes against servers of this test on 127.0.0.1.
class ConnectivityProbeTest : public OverlayFixture {
 protected:
  static void SetUpTestSuite() { certificates_ = new TestCertificates(); }
  static void TearDownTestSuite() {
    delete certificates_;
    certificates_ = nullptr;
  }

  void SetUp() override {
    OverlayFixture::SetUp();
    server_ = std::make_unique<LoopbackHttpsServer>(*certificates_);
    // One request per connection, so stopping the server never waits out a kept-alive one.
    server_->Routes().set_keep_alive_max_count(1);
    server_->Routes().Get("/", [](const httplib::Request&, httplib::Response& response) {
      response.set_content("home", "text/html");
    });
    server_->Routes().Get("/broken", [](const httplib::Request&, httplib::Response& response) {
      response.status = 500;
      response.set_content("server fault", "text/plain");
    });
    server_->Start();
    // Closing the listener leaves a URL whose port nobody listens on, so a connection there is
    // refused, unlike one to silent_, which stays open without answering.
    refused_.Close();
  }
  void TearDown() override {
    server_.reset();
    OverlayFixture::TearDown();
  }

  // Frames, with the wall clock moving, until the overlay's first check has ended.
  static bool FirstCheckEnds(NoInternetOverlay& overlay) {
    // The transfers need real time, which running frames alone does not give them, hence the
    // sleep. 20000 rounds of 0.5 ms allow at least 10 seconds. A frame must have run before the
    // call, since the list is also empty before the check starts.
    for (int frame = 0; frame < 20000; ++frame) {
      if (overlay.connectivityChecks.empty()) return true;
      engine::Engine::Get().RunFrames(1);
      std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    return false;
  }

  static TestCertificates* certificates_;
  std::unique_ptr<LoopbackHttpsServer> server_;
  SilentListener silent_;
  SilentListener refused_;
};

TestCertificates* ConnectivityProbeTest::certificates_ = nullptr;

TEST_F(ConnectivityProbeTest, AnyAnswerIsOnlineAndNoTrustedAnswerIsOffline) {
  const std::string ok = server_->Url("/");
  const std::string broken = server_->Url("/broken");
  struct Case {
    const char* name;
    std::vector<std::string> websites;
    bool trusted;
    double timeout;
    bool connected;
  } cases[] = {
      {"200", {ok, ok, ok}, true, 10, true},
      {"500", {broken, broken, broken}, true, 10, true},
      {"silent listener", {silent_.Url(), silent_.Url(), silent_.Url()}, true, 0.3, false},
      {"refused port", {refused_.Url(), refused_.Url(), refused_.Url()}, true, 10, false},
      {"unknown authority", {ok, ok, ok}, false, 10, false},
      // Ends at the first answer, long before the silent one would time out.
      {"one silent, two answering", {silent_.Url(), ok, broken}, true, 10, true},
  };
  for (const Case& c : cases) {
    auto client = std::make_shared<HttpProbeClient>(c.trusted ? certificates_->Authority() : "");
    ConnectivityConfig config;
    config.websites = c.websites;
    // The silent row is decided by this timeout alone, so it uses 0.3 s where the others have 10.
    config.connectionTimeoutSeconds = c.timeout;
    NoInternetOverlay& overlay = AddOverlay(client, config);
    RunFrames(1);
    ASSERT_EQ(client->RunningCount(), 3u) << c.name;
    ASSERT_TRUE(FirstCheckEnds(overlay)) << c.name;
    EXPECT_EQ(overlay.connected, c.connected) << c.name;
    // With three sites a failed check counts three failures; one answer is enough to leave the
    // count at 0.
    EXPECT_EQ(overlay.failCount, c.connected ? 0 : 3) << c.name;
    EXPECT_EQ(client->RunningCount(), 0u) << c.name << ": a stopped probe removes its transfer";
    // Destroyed at once, so that this overlay does not run on beside the next row's. The reference
    // is invalid from here.
    engine::GameObject::DestroyImmediate(&overlay.gameObject());
  }
}

}  // namespace
