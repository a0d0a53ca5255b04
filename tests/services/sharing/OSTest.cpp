/*
 * Checks which link, intent or message each store and operation leads to, and that malformed
 * package names open nothing. Recorders take the place of the URL opener and the intent bridge,
 * and the panel manager collects the messages. Google Play goes straight to a market link. Myket
 * and Bazaar try an intent to the store app first, then fall back to a web page for a store page
 * or to a message for rating.
 */
#include "services/sharing/OS.h"

#include "engine/platform/ApplicationIdentity.h"
#include "engine/platform/IntentBridge.h"
#include "engine/platform/UrlOpener.h"
#include "services/sharing/PackageName.h"
#include "tests/ui/framework/PanelFixture.h"

using engine::Intent;

namespace {

enum class Operation { StorePage, RatePage, SeamlessRate };

struct StoreCase {
  const char* name;
  AppStore store;
  Operation operation;
  // Whether the bridge reports that the intent started, which is how the cases express that the
  // store app is there or not. The intent is recorded either way.
  bool intentStarts;
  std::vector<Intent> intents;
  std::vector<std::string> urls;
  std::vector<std::string> messages;
};

class OSTest : public testing_support::PanelFixture {
 protected:
  void SetUp() override {
    PanelFixture::SetUp();
    engine::UrlOpener::SetCurrent(&opener_);
    engine::IntentBridge::SetCurrent(&bridge_);
    engine::ApplicationIdentity::SetCurrent({"My Game", "com.studio.mygame"});
  }
  void TearDown() override {
    engine::UrlOpener::SetCurrent(nullptr);
    engine::IntentBridge::SetCurrent(nullptr);
    engine::ApplicationIdentity::SetCurrent({});
    PanelFixture::TearDown();
  }
  void UseStore(AppStore store) {
    auto config = std::make_shared<AppConfig>();
    config->targetStore = store;
    App::SetCurrentConfig(config);
  }

  engine::RecordingUrlOpener opener_;
  engine::RecordingIntentBridge bridge_;
};

TEST_F(OSTest, EachStoreAndOperationOpensItsLinkIntentOrMessage) {
  const std::string view = engine::ACTION_VIEW, edit = engine::ACTION_EDIT;
  const StoreCase cases[] = {
      {"play page", AppStore::GOOGLE_PLAY, Operation::StorePage, false, {}, {"market://details?id=com.other.game"}, {}},
      {"play rate", AppStore::GOOGLE_PLAY, Operation::RatePage, true, {}, {"market://details?id=com.studio.mygame"}, {}},
      {"myket page with app", AppStore::MYKET, Operation::StorePage, true,
       {{view, "myket://details?id=com.other.game", "ir.mservices.market"}}, {}, {}},
      {"myket page without app", AppStore::MYKET, Operation::StorePage, false,
       {{view, "myket://details?id=com.other.game", "ir.mservices.market"}}, {"https://myket.ir/app/com.other.game"}, {}},
      {"myket rate without app", AppStore::MYKET, Operation::RatePage, false,
       {{view, "myket://comment?id=com.studio.mygame", "ir.mservices.market"}}, {},
       {"Myket is not installed on your device"}},
      {"bazaar page without app", AppStore::CAFE_BAZAAR, Operation::StorePage, false,
       {{view, "bazaar://details?id=com.other.game", "com.farsitel.bazaar"}},
       {"https://cafebazaar.ir/app/com.other.game/"}, {}},
      {"bazaar rate with app", AppStore::CAFE_BAZAAR, Operation::RatePage, true,
       {{edit, "bazaar://details?id=com.studio.mygame", "com.farsitel.bazaar"}}, {}, {}},
      {"bazaar rate without app", AppStore::CAFE_BAZAAR, Operation::RatePage, false,
       {{edit, "bazaar://details?id=com.studio.mygame", "com.farsitel.bazaar"}}, {},
       {"Bazaar is not installed on your device"}},
      {"app store page", AppStore::APP_STORE, Operation::StorePage, false, {}, {}, {}},
      {"undefined rate", AppStore::UNDEFINED, Operation::RatePage, false, {}, {}, {}},
      {"seamless on bazaar", AppStore::CAFE_BAZAAR, Operation::SeamlessRate, false, {}, {}, {}},
  };
  StartManager();
  for (const auto& c : cases) {
    // The recorders are reset in place because the platform hooks were given their addresses in
    // SetUp. SetSucceeds comes after, since the reset would wipe it.
    opener_ = {};
    bridge_ = {};
    manager().received.clear();
    bridge_.SetSucceeds(c.intentStarts);
    UseStore(c.store);
    switch (c.operation) {
      // The store page takes the id it is given, while the rate page uses the application's own
      // identity, com.studio.mygame.
      case Operation::StorePage: Utils::OS::OpenStorePage("com.other.game"); break;
      case Operation::RatePage: Utils::OS::OpenRatePage(false); break;
      case Operation::SeamlessRate: Utils::OS::OpenRatePage(true); break;
    }
    EXPECT_EQ(bridge_.started(), c.intents) << c.name;
    EXPECT_EQ(opener_.opened(), c.urls) << c.name;
    EXPECT_EQ(manager().received, c.messages) << c.name;
  }
}

TEST_F(OSTest, IdentifiersThatAreNotPackageNamesOpenNothing) {
  StartManager();
  for (AppStore store : {AppStore::GOOGLE_PLAY, AppStore::MYKET, AppStore::CAFE_BAZAAR}) {
    UseStore(store);
    for (const char* id : {"a;b", "x/../y", "", "https://evil.test/x", ".a", "a.", "a..b", "1a.b", "a.b c", "com"}) {
      // Cleared for every id, so that an error logged for one cannot satisfy the check for the
      // next.
      log_.Clear();
      Utils::OS::OpenStorePage(id);
      EXPECT_FALSE(log_.Texts(engine::LogLevel::Error).empty()) << id;
    }
  }
  // The recorders are not cleared in the loops, so this covers all three stores and every id at
  // once.
  EXPECT_TRUE(opener_.opened().empty());
  EXPECT_TRUE(bridge_.started().empty());
}

// At least two segments are needed, and each starts with a letter. The check reaches the very end
// of the string, so a trailing newline is refused too.
TEST(PackageNameTest, AcceptsOnlyDottedSegmentsOfLettersDigitsAndUnderscores) {
  for (const char* good : {"com.example.game", "ir.mservices.market", "a.b", "Com.Game_2.x9"})
    EXPECT_TRUE(IsPackageName(good)) << good;
  for (const char* bad : {"", "a", ".a", "a.", "a..b", "_a.b", "a.9b", "a.b-c", "a.b/c", "a.b\n", "a;b.c"})
    EXPECT_FALSE(IsPackageName(bad)) << bad;
}

TEST(OSInstalledTest, NoOtherGameCountsAsInstalled) { EXPECT_FALSE(Utils::OS::IsGameInstalled("com.other.game")); }

}  // namespace
