/*
 * Drives an AdProviderInterface component against a scripted SDK, where the test itself decides
 * when an ad loads, fails, pays out or closes. Each test asks the provider for something, fires
 * the SDK-side events on the recorded ads or banners, and reads back what reached the caller. The
 * callbacks add one line per outcome to a shared list that is compared whole, so an extra or
 * repeated callback fails a test as well as a lost one. Most tests first run frames until the SDK
 * has started, because loads before that are refused.
 */
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "kernel/time/GameTime.h"
#include "services/ads/AdProviderInterface.h"
#include "tests/services/ads/ScriptedAdvertisingSdk.h"
#include "tests/support/EngineFixture.h"

namespace {

using Strings = std::vector<std::string>;
using Ad = ScriptedAdvertisingSdk::Ad;

class AdProviderTest : public testing_support::EngineFixture {
 protected:
  // The scripted SDK is set before Init because Init already calls it: the consent and start calls
  // are on record by the time SetUp returns.
  void SetUp() override {
    EngineFixture::SetUp();
    sdk_ = std::make_shared<ScriptedAdvertisingSdk>();
    provider_ = &engine::GameObject::Create("Ads").AddComponent<AdProviderInterface>();
    provider_->sdk = sdk_;
    provider_->Init();
  }
  // Adding 0.5 rounds to the nearest whole frame, where a bare cast would cut down and could lose
  // a frame to floating-point error. At a sixtieth of a second per frame, 0.6 s becomes 36 frames.
  void RunSeconds(double seconds) { RunFrames(static_cast<int>(seconds / testing_support::FRAME_TIME + 0.5)); }
  // A failed ASSERT here leaves only this helper; the test is marked as failed but its body goes
  // on.
  void Started() {
    RunSeconds(0.6);
    ASSERT_TRUE(provider_->sdkInitialized);
  }

  // Keeps the handle next to the outcome, since a later show has to be given the handle its load
  // returned.
  AdProviderInterface::LoadedCallback Loaded() {
    return [this](const std::string& zone, AdHandle handle) {
      outcomes_.push_back("loaded " + zone);
      handles_.push_back(handle);
    };
  }
  // The error is recorded as its number, so "failed banner 1" carries AdError value 1, the one
  // whose text asks to try again later.
  AdProviderInterface::FailedCallback Failed() {
    return [this](const std::string& zone, AdError error) {
      outcomes_.push_back("failed " + zone + " " + std::to_string(static_cast<int>(error)));
    };
  }
  // The word is captured by value because the callback is run after this call has returned.
  AdProviderInterface::ZoneCallback Outcome(const std::string& word) {
    return [this, word](const std::string& placement) { outcomes_.push_back(word + " " + placement); };
  }
  // A rewarded video of zone rewarded-1, loaded and shown for "skip-level".
  std::shared_ptr<Ad> ShownRewardedVideo() {
    provider_->LoadRewardedAd("rewarded-1", Loaded(), Failed());
    std::shared_ptr<Ad> ad = sdk_->ads.back();
    // Has to come before the show: this event is what puts the ad's handle into handles_.
    ad->onLoaded();
    provider_->ShowRewardedAd("skip-level", "rewarded-1", Outcome("reward"), Outcome("failure"),
                              Outcome("incomplete"), handles_.back());
    // Drops "loaded rewarded-1", so that tests compare only what follows the show.
    outcomes_.clear();
    return ad;
  }

  std::shared_ptr<ScriptedAdvertisingSdk> sdk_;
  AdProviderInterface* provider_ = nullptr;
  Strings outcomes_;
  std::vector<AdHandle> handles_;
};

// The whole list is compared, which fixes the order too: both adapters hear about consent before
// the SDK is started. Starting takes time, so sdkInitialized is still false here.
TEST_F(AdProviderTest, StartUpTellsBothAdaptersThereIsNoConsentAndStartsTheSdk) {
  EXPECT_EQ(sdk_->calls, (Strings{"adapter 1 consent no", "adapter 2 consent no", "start"}));
  EXPECT_FALSE(provider_->sdkInitialized);
}

// The failures arrive inside the calls, with no frame run in between, and nothing is created on
// the SDK side.
TEST_F(AdProviderTest, LoadsBeforeTheSdkHasStartedFailAtOnceWithTryLater) {
  provider_->LoadRewardedAd("rewarded-2", Loaded(), Failed());
  provider_->LoadInterstitialAd("interstitial", Loaded(), Failed());
  provider_->ShowBannerAd("banner", Outcome("banner"), Failed());
  EXPECT_EQ(outcomes_, (Strings{"failed rewarded-2 1", "failed interstitial 1", "failed banner 1"}));
  EXPECT_TRUE(sdk_->ads.empty());
  EXPECT_TRUE(sdk_->banners.empty());
}

TEST_F(AdProviderTest, ALoadAsksForTheZonesUnitAndHandsBackTheLoadedAd) {
  Started();
  provider_->LoadRewardedAd("rewarded-3", Loaded(), Failed());
  ASSERT_EQ(sdk_->ads.size(), 1u);
  std::shared_ptr<Ad> ad = sdk_->ads.back();
  EXPECT_EQ(ad->adUnit, AdProviderInterface::AD_UNIT_ID_REWARDED_3);
  EXPECT_EQ(ad->loads, 1);
  sdk_->At<Ad>(1, ad, [](Ad& loaded) { loaded.onLoaded(); });
  sdk_->ads.clear();  // the provider keeps a loading ad alive by itself
  ad.reset();
  // Runs past the 1 s mark at which the load is answered.
  RunSeconds(1.1);
  EXPECT_EQ(outcomes_, (Strings{"loaded rewarded-3"}));
  ASSERT_EQ(handles_.size(), 1u);
  EXPECT_NE(handles_[0], nullptr);
}

// The two SDK messages differ, yet the caller gets value 1 both times. Only the interstitial is
// destroyed on a failed load; the rewarded ad is not.
TEST_F(AdProviderTest, EveryLoadFailureIsTryLaterAndAFailedInterstitialIsDestroyed) {
  Started();
  provider_->LoadRewardedAd("rewarded-1", Loaded(), Failed());
  provider_->LoadInterstitialAd("interstitial", Loaded(), Failed());
  sdk_->ads[0]->onFailedToLoad("network timeout");
  sdk_->ads[1]->onFailedToLoad("no fill");
  EXPECT_EQ(outcomes_, (Strings{"failed rewarded-1 1", "failed interstitial 1"}));
  EXPECT_FALSE(sdk_->ads[0]->destroyed);
  EXPECT_TRUE(sdk_->ads[1]->destroyed);
}

// The SDK may report the close before the reward. Here the reward comes 0.04 s after the close,
// before the delayed check has run, so the player is paid and no "incomplete" follows.
TEST_F(AdProviderTest, ARewardJustAfterTheCloseGivesOnlyTheReward) {
  Started();
  std::shared_ptr<Ad> ad = ShownRewardedVideo();
  EXPECT_EQ(ad->shows, (Strings{"skip-level"}));
  sdk_->At<Ad>(0.5, ad, [](Ad& video) { video.onClosed(); });
  sdk_->At<Ad>(0.54, ad, [](Ad& video) { video.onEarnedReward(); });
  RunSeconds(1);
  EXPECT_EQ(outcomes_, (Strings{"reward skip-level"}));
}

TEST_F(AdProviderTest, EachEndOfAShowGivesItsOneOutcomeAFewFramesLaterOrAtOnce) {
  struct Case {
    const char* name;
    std::function<void(Ad&)> events;
    Strings outcomes;
  };
  // The close alone means the video was left early, but a close after a reward adds nothing. With
  // no event at all the caller hears nothing.
  const Case cases[] = {
      {"reward then close", [](Ad& ad) { ad.onEarnedReward(), ad.onClosed(); }, {"reward skip-level"}},
      {"closed early", [](Ad& ad) { ad.onClosed(); }, {"incomplete skip-level"}},
      {"failed to show", [](Ad& ad) { ad.onFailedToShow("internal"); }, {"failure skip-level"}},
      {"no answer", [](Ad&) {}, {}},
  };
  Started();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Loads and shows a new video for each case and empties the outcomes, so no case sees the
    // results of the one before.
    std::shared_ptr<Ad> ad = ShownRewardedVideo();
    c.events(*ad);
    RunSeconds(0.5);
    EXPECT_EQ(outcomes_, c.outcomes);
  }
}

TEST_F(AdProviderTest, TheCloseIsCheckedOnlyAfterItsDelay) {
  Started();
  std::shared_ptr<Ad> ad = ShownRewardedVideo();
  ad->onClosed();
  RunFrames(2);  // 0.033 s: the check has not run yet
  EXPECT_TRUE(outcomes_.empty());
  // Four frames, about 0.067 s, are enough for the check, so its delay ends between the second and
  // the fourth frame.
  RunFrames(2);
  EXPECT_EQ(outcomes_, (Strings{"incomplete skip-level"}));
}

// Both interstitial names share one unit. Matching is on the full name: "rewarded-4" and the empty
// name fall through to "undefined".
TEST_F(AdProviderTest, ZonesMapToTheirUnitsAndAnythingElseToUndefined) {
  const std::pair<const char*, const char*> cases[] = {
      {"interstitial", AdProviderInterface::AD_UNIT_ID_INTERSTITIAL},
      {"interstitial-video", AdProviderInterface::AD_UNIT_ID_INTERSTITIAL},
      {"banner", AdProviderInterface::AD_UNIT_ID_BOTTOM_BANNER},
      {"rewarded-1", AdProviderInterface::AD_UNIT_ID_REWARDED_1},
      {"rewarded-2", AdProviderInterface::AD_UNIT_ID_REWARDED_2},
      {"rewarded-3", AdProviderInterface::AD_UNIT_ID_REWARDED_3},
      {"rewarded-4", "undefined"},
      {"undefined", "undefined"},
      {"", "undefined"},
  };
  for (const auto& [zone, unit] : cases) EXPECT_EQ(provider_->GetZoneId(zone), unit) << zone;
}

// Hiding keeps the view alive, and a later request makes a new one instead of showing the old one
// again. The old view has to be destroyed by the time the new one has loaded, and bottomBanner
// then points to the new one.
TEST_F(AdProviderTest, ABannerAskedForAfterAHideReplacesTheHiddenViewWhichIsDestroyed) {
  Started();
  provider_->ShowBannerAd("banner", Outcome("banner"), Failed());
  sdk_->banners[0]->onLoaded();
  provider_->HideBannerAd("banner");
  EXPECT_TRUE(sdk_->banners[0]->hidden);
  EXPECT_FALSE(sdk_->banners[0]->destroyed);
  provider_->ShowBannerAd("banner", Outcome("banner"), Failed());
  sdk_->banners[1]->onLoaded();

  ASSERT_EQ(sdk_->banners.size(), 2u);
  EXPECT_TRUE(sdk_->banners[0]->destroyed);
  EXPECT_FALSE(sdk_->banners[1]->destroyed);
  EXPECT_EQ(provider_->bottomBanner, sdk_->banners[1]);
  EXPECT_EQ(sdk_->banners[1]->adUnit, AdProviderInterface::AD_UNIT_ID_BOTTOM_BANNER);
  EXPECT_EQ(outcomes_, (Strings{"banner banner", "banner banner"}));
}

TEST_F(AdProviderTest, AFailedBannerIsDestroyedAndNoLongerHeld) {
  Started();
  provider_->ShowBannerAd("banner", Outcome("banner"), Failed());
  sdk_->banners[0]->onFailedToLoad("no fill");
  EXPECT_TRUE(sdk_->banners[0]->destroyed);
  EXPECT_EQ(provider_->bottomBanner, nullptr);
  EXPECT_EQ(outcomes_, (Strings{"failed banner 1"}));
}

// The show passes the zone name to the ad as its placement, and the close event is what leads to
// the ad being destroyed.
TEST_F(AdProviderTest, AnInterstitialIsShownAndDestroyedOnceClosed) {
  Started();
  provider_->LoadInterstitialAd("interstitial", Loaded(), Failed());
  std::shared_ptr<Ad> ad = sdk_->ads.back();
  ad->onLoaded();
  provider_->ShowInterstitialAd("interstitial", handles_.back());
  EXPECT_EQ(ad->shows, (Strings{"interstitial"}));
  ad->onClosed();
  EXPECT_TRUE(ad->destroyed);
}

TEST_F(AdProviderTest, AShowWithoutALoadedAdFailsWithALoggedError) {
  Started();
  // The errors are expected, so they are kept off stderr; log_ still collects them for the count
  // below. The output is switched on again before the checks.
  engine::Log::SetStderrEnabled(false);
  provider_->ShowRewardedAd("roulette", "undefined", Outcome("reward"), Outcome("failure"), Outcome("incomplete"),
                            nullptr);
  // This call takes no callbacks, so the logged error is the only trace of its failure.
  provider_->ShowInterstitialAd("interstitial", nullptr);
  engine::Log::SetStderrEnabled(true);
  EXPECT_EQ(outcomes_, (Strings{"failure roulette"}));
  EXPECT_EQ(log_.Texts(engine::LogLevel::Error).size(), 2u);
}

}  // namespace
