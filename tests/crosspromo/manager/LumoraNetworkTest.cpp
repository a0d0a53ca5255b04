// The configuration request and the video downloads against an HTTPS server on 127.0.0.1 that
// the test starts, with a certificate authority made for it; game time is driven frame by frame.

#include <poll.h>

#include <atomic>
#include <mutex>

#include "tests/crosspromo/manager/LumoraFixture.h"
#include "tests/engine/net/LoopbackHttpsServer.h"

namespace {

using Events = std::vector<std::string>;

// Accepts connections on 127.0.0.1 and closes each at once, so every attempt fails at once. The
// test pumps it on the game's thread after each frame, so an attempt is noted at the game time of
// the frame that made it, however late a busy machine would have scheduled a listening thread.
class ClosingListener {
 public:
  std::string Url() const { return listener_.Url(); }
  // Accepts and closes every waiting connection, noting `now` for each.
  const std::vector<double>& Pump(double now) {
    pollfd waiting{listener_.fd(), POLLIN, 0};
    // A timeout of 0 never waits, so pumping does not hold up the frame; the loop takes all
    // connections waiting at that moment.
    while (::poll(&waiting, 1, 0) > 0) {
      const int connection = ::accept(listener_.fd(), nullptr, nullptr);
      if (connection < 0) break;
      times_.push_back(now);
      ::close(connection);
    }
    return times_;
  }

 private:
  SilentListener listener_;
  std::vector<double> times_;
};

class LumoraNetwork : public LumoraFixture {
 protected:
  // The certificates are made once and shared by all tests of the suite, while each test gets its
  // own server.
  static void SetUpTestSuite() { certificates_ = new TestCertificates(); }
  static void TearDownTestSuite() {
    delete certificates_;
    certificates_ = nullptr;
  }

  // The route handlers run on the server's threads, so what they share with the test is touched
  // only under mutex_. The endpoint is built after Start(), from the running server's address. The
  // default ads are cleared, so the list comes from the answer unless a test sets its own.
  void SetUp() override {
    LumoraFixture::SetUp();
    server_ = std::make_unique<LoopbackHttpsServer>(*certificates_);
    // One request per connection, so stopping the server never waits out a kept-alive one.
    server_->Routes().set_keep_alive_max_count(1);
    server_->Routes().Get("/configs", [this](const httplib::Request& request, httplib::Response& response) {
      std::lock_guard lock(mutex_);
      requests_.push_back(request.target);
      // Noted together with the request, so tags_[i] belongs to requests_[i]; a request without
      // the header gives an empty string.
      tags_.push_back(request.get_header_value("If-None-Match"));
      response.status = configStatus_;
      if (!configTag_.empty()) response.set_header("ETag", configTag_);
      response.set_content(configBody_, "application/json");
    });
    // The name of the video picks the server's behaviour, and a name not listed gets a real video.
    // The lock is held for the whole handler, so during the delay of "slow.mp4" a test that asks
    // for the recorded requests waits as well.
    server_->Routes().Get(R"(/videos/(.*))", [this](const httplib::Request& request, httplib::Response& response) {
      const std::string name = request.matches[1];
      std::lock_guard lock(mutex_);
      videoRequests_.push_back(name);
      if (name == "missing.mp4") {
        response.status = 404;
        response.set_content("not here", "text/plain");
      } else if (name == "huge.mp4") {
        response.set_content(std::string(33 * 1024 * 1024, 'x'), "video/mp4");
      } else if (name == "slow.mp4") {
        std::this_thread::sleep_for(std::chrono::milliseconds(700));
        response.set_content(VideoBytes(), "video/mp4");
      } else if (name == "away.mp4") {
        response.set_redirect("http://127.0.0.1:9/videos/away.mp4");
      } else {
        response.set_content(VideoBytes(), "video/mp4");
      }
    });
    server_->Start();
    config_.configEndpoint = server_->Url("/configs");
    config_.trustedAuthorityFile = certificates_->Authority();
    config_.defaultAdData.clear();
  }
  void TearDown() override {
    // The server goes first, because its handlers use this fixture's members.
    server_.reset();
    LumoraFixture::TearDown();
  }

  static std::string VideoBytes() {
    std::ifstream in(std::string(ASSET_DIR) + "/Lumora/orchard-stack.mp4", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // Can be called while the server runs; it holds for requests that come later. Without a tag the
  // answer has no ETag header.
  void Answer(int status, std::string body, std::string tag = "") {
    std::lock_guard lock(mutex_);
    configStatus_ = status;
    configBody_ = std::move(body);
    configTag_ = std::move(tag);
  }
  // The weights fall from 10 by position, so the order of the ids is the order in which the videos
  // should be fetched. Use at most ten ids: the eleventh would weigh 0 and not be fetched. Each ad
  // gets its own game id.
  std::string AdsBody(const std::vector<std::string>& ids) {
    std::string ads;
    for (size_t i = 0; i < ids.size(); ++i)
      ads += (i ? "," : "") + std::string(R"({"adId":")") + ids[i] + R"(","prob":)" + std::to_string(10 - i) +
             R"(,"gName":"G","gId":"com.example.)" + ids[i] + R"(","strSuff":"com.example.g"})";
    return R"({"dl":")" + server_->Url("/videos/") + R"(","ads":[)" + ads + "]}";
  }
  size_t ConfigRequests() {
    std::lock_guard lock(mutex_);
    return requests_.size();
  }
  Events VideoRequests() {
    std::lock_guard lock(mutex_);
    return videoRequests_;
  }
  // Both parts are needed: an idle download handler alone does not tell that an answer has come,
  // and the answer alone does not tell that the videos are done.
  bool Downloaded() {
    return RunUntil(
        [this] { return manager_->state().hasReceivedConfigFromServer && !manager_->isDownloadHandlerActive(); });
  }

  static TestCertificates* certificates_;
  std::unique_ptr<LoopbackHttpsServer> server_;
  std::mutex mutex_;
  Events requests_;
  Events tags_;
  Events videoRequests_;
  int configStatus_ = 200;
  std::string configBody_ = "{}";
  std::string configTag_;
};

TestCertificates* LumoraNetwork::certificates_ = nullptr;

TEST_F(LumoraNetwork, TheFirstRequestThenA304KeepsTheAppliedList) {
  SetApp(AppStore::GOOGLE_PLAY, false, 2);
  Answer(200, AdsBody({"a.mp4"}), "\"v1\"");
  Start();
  ASSERT_TRUE(Downloaded());
  {
    std::lock_guard lock(mutex_);
    EXPECT_EQ(requests_, Events{"/configs?app=com.qorvanegames.tumbleball&ver=1.0.0&plt=GooglePlay"});
    EXPECT_EQ(tags_, Events{""});
  }
  LumoraState stored = Stored();
  EXPECT_EQ(stored.eTag, "\"v1\"");
  EXPECT_TRUE(stored.hasReceivedConfigFromServer);
  ASSERT_EQ(stored.ads.size(), 1u);
  EXPECT_TRUE(std::filesystem::is_regular_file(Persistent("a.mp4")));
  EXPECT_EQ(VideoRequests(), Events{"a.mp4"});

  Answer(304, "");
  Restart();
  ASSERT_TRUE(RunUntil([this] { return ConfigRequests() == 2; }));
  // The server counts the request before its answer is back, so a few more frames let the manager
  // take the 304 in.
  RunFrames(5);
  {
    std::lock_guard lock(mutex_);
    EXPECT_EQ(tags_[1], "\"v1\"");
  }
  EXPECT_EQ(manager_->state().ads.size(), 1u);
  // The save file holds no such flag, so after the restart it can only come from the video found
  // on the disk. That is also why the count of video requests stays at 1.
  EXPECT_TRUE(manager_->state().ads[0].adFileExisted);
  EXPECT_EQ(VideoRequests().size(), 1u);
  EXPECT_TRUE(analytics_.errors.empty());
}

TEST_F(LumoraNetwork, AnAnswerWithoutAdsKeepsTheListAndAnEmptyOneClearsIt) {
  config_.defaultAdData = {PromotedAd("harbour-hop.mp4", "harbour", 5)};
  Answer(200, R"({"str":"s2"})", "\"t\"");
  Start();
  ASSERT_TRUE(RunUntil([this] { return manager_->state().hasReceivedConfigFromServer; }));
  EXPECT_EQ(manager_->state().storePath, "s2");
  EXPECT_EQ(manager_->state().ads.size(), 1u);
  EXPECT_EQ(Stored().eTag, "\"t\"");

  // Without this the received flag would be loaded as true and the wait below would end before the
  // new answer. It also brings back the default ad, so the empty list has something to clear.
  GameSave::Delete(LumoraAdManager::SAVE_FILE_NAME);
  Answer(200, R"({"ads":[]})");
  Restart();
  ASSERT_TRUE(RunUntil([this] { return manager_->state().hasReceivedConfigFromServer; }));
  EXPECT_TRUE(manager_->state().ads.empty());
}

TEST_F(LumoraNetwork, NewRecordsTakeTheFlagsOfTheFirstOldRecordOfTheirGame) {
  LumoraAdData first = PromotedAd("harbour-hop.mp4", "same", 5);
  first.showCount = 0;
  LumoraAdData second = PromotedAd("comet-courier.mp4", "same", 5);
  config_.defaultAdData = {first, second};
  // The failed request leaves the default list in place and the received flag false, so after the
  // restart that flag turning true marks the new answer.
  Answer(500, "");
  Start();
  ASSERT_TRUE(RunUntil([this] { return ConfigRequests() == 1; }));
  RunFrames(3);
  // Tapping the first old record marks the game: every new ad of it inherits the tap.
  manager_->OnClick(manager_->state().ads[0]);
  // The new ads have new ids, so the game id is what links them to the old records: "x" and "y"
  // belong to the tapped game, while "z" has no old record and starts untapped.
  Answer(200, R"({"ads":[{"adId":"x.mp4","gId":"com.example.same"},{"adId":"y.mp4","gId":"com.example.same"},
                          {"adId":"z.mp4","gId":"com.example.other"}]})");
  Restart();
  ASSERT_TRUE(RunUntil([this] { return manager_->state().hasReceivedConfigFromServer; }));
  const auto& ads = manager_->state().ads;
  ASSERT_EQ(ads.size(), 3u);
  EXPECT_TRUE(ads[0].clicked);
  EXPECT_TRUE(ads[1].clicked);
  EXPECT_FALSE(ads[2].clicked);
}

TEST_F(LumoraNetwork, AServerErrorIsReportedOnceAndNotAskedAgain) {
  Answer(500, "server fault");
  Start();
  ASSERT_TRUE(RunUntil([this] { return !analytics_.errors.empty(); }));
  // Gives a repeated request time to show up; unlike a lost connection, an answer with an error
  // status ends the asking.
  RunFrames(400);
  EXPECT_EQ(ConfigRequests(), 1u);
  EXPECT_EQ(analytics_.errors, Events{"RefreshData\n500 \n server fault\n"});
  EXPECT_FALSE(manager_->state().hasReceivedConfigFromServer);
}

TEST_F(LumoraNetwork, ABodyNotOfTheFormIsOneErrorAndAppliesNothing) {
  Answer(200, R"({"ads":[{"adId":"a.mp4","prob":"many"}]})", "\"bad\"");
  Start();
  ASSERT_TRUE(RunUntil([this] { return !analytics_.errors.empty(); }));
  RunFrames(30);
  EXPECT_EQ(analytics_.errors.size(), 1u);
  // Keeping this tag would let the next request be answered with 304, for a list that was never
  // applied.
  EXPECT_TRUE(manager_->state().eTag.empty());
  EXPECT_FALSE(manager_->state().hasReceivedConfigFromServer);
}

TEST_F(LumoraNetwork, NoAnswerIsRetriedAfterFiveSecondsOfGameTime) {
  ClosingListener closing;
  config_.configEndpoint = closing.Url() + "configs";
  Start();
  // Three attempts give two gaps, so the wait is shown to repeat. The connections are pumped
  // inside the condition, once per frame, which stamps each with that frame's game time.
  ASSERT_TRUE(RunUntil([&] { return closing.Pump(engine().clock().time()).size() >= 3; }, 1200));
  const std::vector<double> times = closing.Pump(engine().clock().time());
  EXPECT_NEAR(times[1] - times[0], LumoraAdManager::REFRESH_DATA_INTERVAL, 0.1);
  EXPECT_NEAR(times[2] - times[1], LumoraAdManager::REFRESH_DATA_INTERVAL, 0.1);
  EXPECT_TRUE(analytics_.errors.empty());
}

TEST_F(LumoraNetwork, ASilentServerTimesOutAsANetworkError) {
  SilentListener silent;
  config_.configEndpoint = silent.Url() + "configs";
  config_.connectTimeoutSeconds = 0.2;
  Start();
  RunFrames(2);
  // The timeout of 0.2 s runs in real time, so the test sleeps past it. Game time moves by only a
  // few frames meanwhile, far less than the retry interval, so no second attempt mixes in.
  std::this_thread::sleep_for(std::chrono::milliseconds(400));
  RunFrames(2);
  // Timed out and waiting for the next attempt: no error event, nothing applied.
  EXPECT_TRUE(analytics_.errors.empty());
  EXPECT_FALSE(manager_->state().hasReceivedConfigFromServer);
}

TEST_F(LumoraNetwork, ADownloadsNetworkErrorIsRetriedAfterAboutThreeAndAHalfSeconds) {
  ClosingListener closing;
  // Only the video address points at the closing listener; the configuration itself still comes
  // from the working server.
  Answer(200, R"({"dl":")" + closing.Url() + R"(","ads":[{"adId":"a.mp4"}]})");
  Start();
  ASSERT_TRUE(RunUntil([&] { return closing.Pump(engine().clock().time()).size() >= 2; }, 1200));
  const std::vector<double> times = closing.Pump(engine().clock().time());
  EXPECT_NEAR(times[1] - times[0], LumoraAdManager::DOWNLOAD_ADS_INTERVAL / 2, 0.1);
  EXPECT_TRUE(analytics_.errors.empty());
  // The handler stays active while it waits to try again, so a lost connection does not count as a
  // finished download.
  EXPECT_TRUE(manager_->isDownloadHandlerActive());
}

TEST_F(LumoraNetwork, AnUnknownAuthorityIsANetworkErrorRetriedSilently) {
  // The client no longer knows the authority that signed the server's certificate, so the TLS
  // handshake fails and no HTTP request reaches the routes.
  config_.trustedAuthorityFile.clear();
  Start();
  RunFrames(30);
  // Running past 6 s of game time covers the retry after 5 s as well, which must stay just as
  // silent.
  ASSERT_TRUE(RunUntil([this] { return engine().clock().time() > 6; }, 800));
  EXPECT_EQ(ConfigRequests(), 0u);  // no TLS session was ever accepted
  EXPECT_TRUE(analytics_.errors.empty());
}

TEST_F(LumoraNetwork, DownloadsGoBestFirstAndA404PassesThatAdOver) {
  Answer(200, AdsBody({"missing.mp4", "b.mp4", "own.mp4"}));
  Start();
  ASSERT_TRUE(Downloaded());
  // The weights are 10, 9 and 8. The 404 is reported once and its ad is not asked for again, so
  // the other two still get their turn.
  EXPECT_EQ(VideoRequests(), (Events{"missing.mp4", "b.mp4", "own.mp4"}));
  EXPECT_EQ(analytics_.errors, Events{"DownloadAds\n404 \n not here\n"});
  EXPECT_TRUE(std::filesystem::is_regular_file(Persistent("b.mp4")));
  EXPECT_FALSE(std::filesystem::exists(Persistent("missing.mp4")));
  EXPECT_TRUE(manager_->state().ads[1].adFileExisted);
}

TEST_F(LumoraNetwork, AnAdWhoseVideoArrivesAfterTwoWaitsShowsWithoutFurtherDelay) {
  Answer(200, AdsBody({"slow.mp4"}));
  Start();
  // The play begins only once the download is under way, so the show has to wait for a video that
  // the server holds back for 700 ms.
  ASSERT_TRUE(RunUntil([this] { return manager_->isDownloadHandlerActive(); }));
  Init();
  int readyFrame = -1;
  int frame = 0;
  for (; frame < 3000 && !ViewShown(); ++frame) {
    // Notes the first frame at which an event is seen, which the last check shows to be Ready. The
    // sleep of 1 ms per frame leaves the server up to 3 s, well over its delay.
    if (readyFrame < 0 && !analytics_.designs.empty()) readyFrame = frame;
    RunFrames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_TRUE(ViewShown());
  ASSERT_GE(readyFrame, 0);
  // The waits for the video counted 0.4 s or more: the show follows Ready by a frame or two.
  EXPECT_LE(frame - readyFrame, 3);
  EXPECT_EQ(analytics_.designs.front(), "Lumora:com.example.slow.mp4:Ready:slow.mp4");
}

TEST_F(LumoraNetwork, UnsafeAnswersChangeNothingOutsideTheAdFolder) {
  const Bytes progress = {1, 2, 3};
  PutFile("progress.bin", progress);
  // Five of the eight ids are not plain names: the path to the save file, "a/b", "..", the empty
  // one and the one of 65 characters. The other three weigh 3, 2 and 1, which sets the order of
  // their requests.
  Answer(200, R"({"dl":")" + server_->Url("/videos/") +
                  R"(","ads":[{"adId":"../Saves/progress.bin","prob":9},{"adId":"a/b"},{"adId":".."},{"adId":""},
                     {"adId":"ok.mp4","prob":3},{"adId":")" + std::string(65, 'v') + R"("},
                     {"adId":"huge.mp4","prob":2},{"adId":"away.mp4","prob":1}]})");
  Start();
  ASSERT_TRUE(Downloaded());
  EXPECT_EQ(FileBytes("progress.bin"), progress);
  EXPECT_EQ(VideoRequests(), (Events{"ok.mp4", "huge.mp4", "away.mp4"}));
  std::vector<std::string> files;
  // Persistent("") ends in a separator, so its parent is the ad folder itself.
  for (const auto& entry : std::filesystem::directory_iterator(Persistent("").parent_path()))
    files.push_back(entry.path().filename().string());
  // Neither the oversized video nor the redirected one may leave a partial file behind, though
  // both ads stay in the list.
  EXPECT_EQ(files, std::vector<std::string>{"ok.mp4"});
  ASSERT_EQ(manager_->state().ads.size(), 3u);
  // Five ids left out, the cut video and the redirect to plain HTTP.
  EXPECT_EQ(analytics_.errors.size(), 7u);
}

TEST_F(LumoraNetwork, ADownloadAddressOverPlainHttpIsRefused) {
  Answer(200, R"({"dl":"http://127.0.0.1:9/videos/","ads":[{"adId":"a.mp4"}]})");
  Start();
  // The refusal ends the download handler instead of starting the retry wait; otherwise this would
  // run out of frames. The message shows that the address was turned down for its scheme, not for
  // a failed connection.
  ASSERT_TRUE(Downloaded());
  EXPECT_TRUE(VideoRequests().empty());
  ASSERT_EQ(analytics_.errors.size(), 1u);
  EXPECT_NE(analytics_.errors[0].find("not HTTPS"), std::string::npos);
}

}  // namespace
