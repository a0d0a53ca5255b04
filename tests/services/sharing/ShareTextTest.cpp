/*
 * Checks the text and title offered for sharing, which are put together from the application
 * identity and the store in the current config. No engine is needed; the fixture sets the
 * identity, and clears it and the config when a test ends.
 */
#include "services/sharing/ShareText.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/platform/ApplicationIdentity.h"
#include "kernel/app/App.h"

namespace {

class ShareTextTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::ApplicationIdentity::SetCurrent({"My Game", "com.studio.mygame"}); }
  void TearDown() override {
    engine::ApplicationIdentity::SetCurrent({});
    App::SetCurrentConfig(nullptr);
  }
};

TEST_F(ShareTextTest, LinksToTheTargetStoresPageAndEndsWithAHashtag) {
  struct Case {
    AppStore store;
    const char* link;
  };
  // An undefined store gets the Google Play link. The App Store link is built from iOSAppId, the
  // others from the package name.
  const Case cases[] = {
      {AppStore::GOOGLE_PLAY, "https://play.google.com/store/apps/details?id=com.studio.mygame"},
      {AppStore::UNDEFINED, "https://play.google.com/store/apps/details?id=com.studio.mygame"},
      {AppStore::APP_STORE, "https://apps.apple.com/app/id123456"},
      {AppStore::CAFE_BAZAAR, "https://cafebazaar.ir/app/?id=com.studio.mygame&ref=share"},
      {AppStore::MYKET, "https://myket.ir/app/com.studio.mygame/"},
  };
  for (const auto& c : cases) {
    auto config = std::make_shared<AppConfig>();
    config->targetStore = c.store;
    config->iOSAppId = "123456";
    App::SetCurrentConfig(config);
    // The hashtag is the game's name without its space.
    EXPECT_EQ(ShareText::Text(),
              std::string("Have you ever played My Game?\nDownload it for free from here:\n") + c.link + "\n\n#MyGame");
  }
  EXPECT_EQ(ShareText::Title(), "Share My Game");
}

}  // namespace
