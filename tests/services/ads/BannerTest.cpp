/*
 * Checks when the bottom banner is requested, hidden and asked for again. A table of
 * configurations covers the game-scene starts at which the banner gives way to cross promotion,
 * and separate tests cover the loop that retries failed banners and refreshes them on demand. A
 * banner counts as visible only once the test answers its request, so the tests control loading by
 * when they call LoadBanner.
 */
#include <gtest/gtest.h>

#include "tests/services/ads/AdFixture.h"

namespace {

struct BannerCase {
  const char* name;
  AppStore store;
  bool crossPromotion;
  int32_t increment;
  // After game-scene starts 1 to 7: 'V' the banner is up, 'h' it is hidden.
  const char* pattern;
  // Calls to hide the banner, not starts spent hidden: with increment 1 it stays hidden for all
  // seven starts after a single call.
  size_t hides;
  friend void PrintTo(const BannerCase& c, std::ostream* out) { *out << c.name; }
};

class BannerTest : public AdFixture, public testing::WithParamInterface<BannerCase> {};

TEST_P(BannerTest, TheBannerMakesWayForCrossPromotionAtTheIncrementsStarts) {
  const BannerCase& c = GetParam();
  AppConfig config;
  config.targetStore = c.store;
  config.crossPromotion = c.crossPromotion;
  config.crossPromotionLevelIncrement = c.increment;
  UseConfig(config);
  Start();
  ASSERT_EQ(provider_->bannerRequests.size(), 1u);
  provider_->LoadBanner();

  std::string pattern;
  for (int start = 1; start <= 7; ++start) {
    size_t requests = provider_->bannerRequests.size();
    GameSceneStart();
    // A start after a hidden one asks for a new banner. Without this answer it would stay loading
    // and never count as visible.
    if (provider_->bannerRequests.size() > requests) provider_->LoadBanner();
    RunFrames(2);
    pattern += ads_->bannerAdVisible ? 'V' : 'h';
  }

  EXPECT_EQ(pattern, c.pattern);
  EXPECT_EQ(provider_->CallCount("HideBannerAd banner"), c.hides);
}

// With increment 2 the banner is hidden at starts 2, 4 and 6 and comes back at 3, 5 and 7, which
// makes three hides. Increment 0, another store or cross promotion switched off never hides it.
INSTANTIATE_TEST_SUITE_P(
    Cases, BannerTest,
    testing::Values(BannerCase{"EverySecondStart", AppStore::GOOGLE_PLAY, true, 2, "VhVhVhV", 3},
                    BannerCase{"EveryStart", AppStore::GOOGLE_PLAY, true, 1, "hhhhhhh", 1},
                    BannerCase{"IncrementZeroNeverHides", AppStore::GOOGLE_PLAY, true, 0, "VVVVVVV", 0},
                    BannerCase{"AnotherStore", AppStore::APP_STORE, true, 2, "VVVVVVV", 0},
                    BannerCase{"CrossPromotionOff", AppStore::GOOGLE_PLAY, false, 2, "VVVVVVV", 0}),
    [](const auto& info) { return std::string(info.param.name); });

class BannerLoopTest : public AdFixture {};

TEST_F(BannerLoopTest, AFailedBannerIsAskedForAgainFiveSecondsLaterAndAVisibleOneIsLeftAlone) {
  Start();
  provider_->bannerRequests.back().failure("banner", AdError::TRY_LATER);
  // Stops just short of the five-second retry; the next 0.2 s carries it past.
  RunSeconds(4.9);
  EXPECT_EQ(provider_->bannerRequests.size(), 1u);
  RunSeconds(0.2);
  ASSERT_EQ(provider_->bannerRequests.size(), 2u);
  provider_->LoadBanner();
  RunSeconds(30);
  EXPECT_EQ(provider_->bannerRequests.size(), 2u);
  EXPECT_TRUE(ads_->bannerAdVisible);
}

TEST_F(BannerLoopTest, ABannerStillLoadingAtAHidingStartIsNotHidden) {
  AppConfig config;
  config.targetStore = AppStore::GOOGLE_PLAY;
  UseConfig(config);
  Start();
  GameSceneStart();
  GameSceneStart();  // the second start would hide it, but it has not loaded
  provider_->LoadBanner();
  EXPECT_TRUE(ads_->bannerAdVisible);
  EXPECT_EQ(provider_->CallCount("HideBannerAd banner"), 0u);
}

TEST_F(BannerLoopTest, BannerAdsOffRequestNoBanner) {
  AppConfig config;
  config.bannerAds = false;
  UseConfig(config);
  Start();
  // Long enough for two five-second passes of the loop. Interstitials are still requested, since
  // the switch covers banners only.
  RunSeconds(11);
  EXPECT_TRUE(provider_->bannerRequests.empty());
  EXPECT_FALSE(provider_->interstitialLoads.empty());
}

TEST_F(BannerLoopTest, AProviderThatWantsManualRefreshGetsABannerRequestEveryInterval) {
  CreateManagers();
  // Set before the loading queue runs, so the flag is in place when the ads start up.
  provider_->manualBannerRefresh = true;
  RunLoadingQueue();
  provider_->LoadBanner();
  RunSeconds(5.5);  // the pass that finds the banner up
  EXPECT_EQ(provider_->bannerRequests.size(), 1u);
  // With the flag set, even a visible banner is requested again, once in each of the two
  // ten-second stretches.
  RunSeconds(10);
  EXPECT_EQ(provider_->bannerRequests.size(), 2u);
  provider_->LoadBanner();
  RunSeconds(10);
  EXPECT_EQ(provider_->bannerRequests.size(), 3u);
}

}  // namespace
