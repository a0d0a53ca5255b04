/*
 * Tests sharing and the Instagram link from request to end, with recorders in place of the share
 * sheet, the URL opener and analytics. A share copies the packed icon to persistent storage and
 * passes that copy on with the texts. Opening Instagram tries the app link, waits to see whether
 * the application is paused, and opens the web page if it is not. Both set inProgress while they
 * run, and a second request in that time is dropped.
 */
#include "services/sharing/SocialManager.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/input/Application.h"
#include "engine/platform/ShareSheet.h"
#include "engine/platform/UrlOpener.h"
#include "engine/scene/GameObject.h"
#include "kernel/utils/QFile.h"
#include "tests/kernel/save/SaveFixture.h"
#include "tests/support/DesignEventService.h"

namespace {

class RecordedEvents : public testing_support::DesignEventService {
 public:
  std::vector<std::string> events;
  // The id is a view, so it is copied into a string that outlives the call.
  void SendDesignEvent(std::string_view id, float) override { events.emplace_back(id); }
};

class SocialManagerTest : public SaveFixture {
 protected:
  void SetUp() override {
    SaveFixture::SetUp();
    assets_ = dataDir_ / "packed";
    std::filesystem::create_directories(assets_);
    // Set before the component is created, so that it starts with the test's own asset folder in
    // place.
    engine::Paths::SetAssetDir(assets_);
    engine::ShareSheet::SetCurrent(&sheet_);
    engine::UrlOpener::SetCurrent(&opener_);
    engine::AnalyticsService::SetCurrent(&analytics_);
    social_ = &engine::GameObject::Create("Services").AddComponent<SocialManager>();
    RunFrames(1);
  }
  void TearDown() override {
    engine::AnalyticsService::SetCurrent(nullptr);
    engine::UrlOpener::SetCurrent(nullptr);
    engine::ShareSheet::SetCurrent(nullptr);
    SaveFixture::TearDown();
  }
  // The temporary stream closes at the end of the statement, so the bytes are in the file when
  // this returns.
  void PutIcon(const std::string& bytes) { std::ofstream(assets_ / "Icon.jpg", std::ios::binary) << bytes; }
  // Gives an empty string when no copy exists.
  static std::string SharedIcon() {
    std::ifstream in(Utils::QFile::GetPersistentDataPath("SharePictures/Icon.jpg"), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  // Frames until the request ends, at most `limit`.
  int FramesUntilDone(int limit) {
    int frames = 0;
    while (social_->inProgress && frames < limit) {
      RunFrames(1);
      ++frames;
    }
    return frames;
  }

  std::filesystem::path assets_;
  engine::RecordingShareSheet sheet_;
  engine::RecordingUrlOpener opener_;
  RecordedEvents analytics_;
  SocialManager* social_ = nullptr;
};

TEST_F(SocialManagerTest, ASimpleShareSendsTheIconOnceWithTheShareText) {
  PutIcon("packed icon");
  social_->ShareSimple();
  social_->ShareSimple();  // dropped: the first still runs
  FramesUntilDone(60);
  ASSERT_EQ(sheet_.shared.size(), 1u);
  const engine::ShareRequest& share = sheet_.shared[0];
  EXPECT_EQ(share.path, Utils::QFile::GetPersistentDataPath("SharePictures/Icon.jpg"));
  EXPECT_EQ(share.title, SocialManager::GetShareTitle());
  EXPECT_EQ(share.subject, SocialManager::GetShareSubject());
  EXPECT_EQ(share.text, SocialManager::GetShareText());
  EXPECT_EQ(analytics_.events, std::vector<std::string>{"Social:Share"});
  EXPECT_EQ(SharedIcon(), "packed icon");

  // A copy already there is shared unchanged.
  PutIcon("a newer packed icon");
  social_->ShareSimple();
  FramesUntilDone(60);
  EXPECT_EQ(sheet_.shared.size(), 2u);
  EXPECT_EQ(SharedIcon(), "packed icon");
}

TEST_F(SocialManagerTest, WithoutThePackedIconNothingIsShared) {
  social_->ShareSimple();
  EXPECT_FALSE(social_->inProgress);
  // Leaves time for a share that would come late.
  RunFrames(30);
  EXPECT_TRUE(sheet_.shared.empty());
  EXPECT_FALSE(log_.Texts(engine::LogLevel::Error).empty());
}

struct InstagramCase {
  const char* name;
  bool appComesToTheFront;
  int frames;  // from the request to the callback
  std::vector<std::string> opened;
};

void PrintTo(const InstagramCase& c, std::ostream* os) { *os << c.name; }

class InstagramTest : public SocialManagerTest, public ::testing::WithParamInterface<InstagramCase> {};

TEST_P(InstagramTest, OpensTheAppOrTheWebPageThenCallsBack) {
  const InstagramCase& c = GetParam();
  int calls = 0;
  social_->OpenInstagram([&] { ++calls; });
  // Adds 100, so if this callback ran as well, the count would be 101 and could not pass for a
  // single call.
  social_->OpenInstagram([&] { calls += 100; });  // dropped
  if (c.appComesToTheFront) {
    RunFrames(10);
    // The pause is how the manager learns that another app came to the front, so the web page is
    // not opened.
    engine::Application::NotifyPaused(true);
    RunFrames(5);
    engine::Application::NotifyPaused(false);
  }
  // The 10 and 5 frames stepped by hand are not counted by FramesUntilDone and are added back:
  // about 63 more make the expected 78. The limit of 300 ends the loop if the request hangs.
  int frames = (c.appComesToTheFront ? 15 : 0) + FramesUntilDone(300);
  EXPECT_EQ(calls, 1);
  EXPECT_NEAR(frames, c.frames, 3);
  EXPECT_EQ(opener_.opened(), c.opened);
  EXPECT_EQ(analytics_.events, std::vector<std::string>{"Social:Instagram"});
}

INSTANTIATE_TEST_SUITE_P(
    Paths, InstagramTest,
    ::testing::Values(InstagramCase{"AppInstalled", true, 78, {"instagram://user?username=qorvane_games"}},
                      InstagramCase{"WebPage", false, 108,
                                    {"instagram://user?username=qorvane_games",
                                     "https://www.instagram.com/qorvane_games/"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
