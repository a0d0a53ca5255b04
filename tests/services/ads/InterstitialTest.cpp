/*
 * Checks when interstitials are loaded and shown, and how the ad configuration, the provider's
 * less aggressive mode and a remote kill switch change that. A show needs a loaded ad, a level
 * played since the last game-scene start and an earlier start that began the interval. Tests
 * therefore usually run one game-scene start, answer the load, start a level and then trigger a
 * second game-scene start. Results are read from the provider's recorded calls, the analytics
 * counts and the ad manager's own fields.
 */
#include <gtest/gtest.h>

#include "tests/services/ads/AdFixture.h"

namespace {

constexpr const char* SHOW = "ShowInterstitialAd interstitial";
constexpr const char* START_EVENT = "Monetization:InterstitialAd:Start";

class InterstitialTest : public AdFixture {};

// The ad is loaded and a level has been started, so being the first start is all that holds the
// show back. The ad stays ready for a later start.
TEST_F(InterstitialTest, TheFirstGameSceneStartOnlyStartsTheInterval) {
  Start();
  provider_->LoadInterstitial();
  LevelStart();
  RunSeconds(1);
  const float firstStart = Now();
  GameSceneStart();
  RunSeconds(1);

  EXPECT_EQ(provider_->CallCount(SHOW), 0u);
  EXPECT_EQ(analytics_.Count(START_EVENT), 0u);
  EXPECT_FLOAT_EQ(ads_->interstitialTimerStart, firstStart);
  EXPECT_TRUE(ads_->interstitialAdReady);
}

// Counted from the second game-scene start, the show comes after about 0.3 s and the ad counts as
// playing for about 0.5 s more. The interval starts again at the end of that, near 0.8 s, not when
// the ad is shown.
TEST_F(InterstitialTest, APlayedLevelIsFollowedByTheInterstitialAfterItsLeadInAndTheIntervalRestartsAfterIt) {
  Start();
  GameSceneStart();
  provider_->LoadInterstitial();
  EXPECT_EQ(analytics_.Count("Monetization:InterstitialAd:Load"), 1u);
  LevelStart();
  RunSeconds(2);
  const float restart = Now();
  GameSceneStart();

  RunSeconds(0.25);
  EXPECT_EQ(provider_->CallCount(SHOW), 0u);
  RunSeconds(0.1);
  EXPECT_EQ(provider_->CallCount(SHOW), 1u);
  EXPECT_EQ(analytics_.Count(START_EVENT), 1u);
  EXPECT_TRUE(ads_->interstitialAdPlaying);
  // The ad is used up by the show, so another has to load before the next one.
  EXPECT_FALSE(ads_->interstitialAdReady);
  EXPECT_EQ(ads_->sessionInterstitialAdCount, 1);

  RunSeconds(0.4);  // 0.75 s after the start: still playing
  EXPECT_TRUE(ads_->interstitialAdPlaying);
  RunSeconds(0.1);
  EXPECT_FALSE(ads_->interstitialAdPlaying);
  EXPECT_NEAR(ads_->interstitialTimerStart, restart + 0.8f, 0.05f);  // each wait ends on a frame
}

TEST_F(InterstitialTest, TimersRunOnRealTimeWhileTheGameIsSlowedNearlyToAStop) {
  Start();
  GameSceneStart();
  provider_->LoadInterstitial();
  LevelStart();
  // At this scale a 0.3 s lead-in measured in game time would take 6 s, so a show within 0.35 s
  // proves it runs on real time.
  engine().clock().SetTimeScale(0.05f);
  GameSceneStart();
  RunSeconds(0.35);
  EXPECT_EQ(provider_->CallCount(SHOW), 1u);
}

struct GameSceneCase {
  const char* name;
  bool adsOn;
  bool interstitialLoaded;
  bool levelStarted;
  bool nextLevelIsBonus;
  // Expected number of shows and also of start events, as the two have to agree.
  int shows;
  friend void PrintTo(const GameSceneCase& c, std::ostream* out) { *out << c.name; }
};

class GameSceneStartTest : public AdFixture, public testing::WithParamInterface<GameSceneCase> {};

TEST_P(GameSceneStartTest, AnInterstitialFollowsOnlyAPlayedLevelBeforeACommonOneWithAdsOn) {
  const GameSceneCase& c = GetParam();
  AppConfig config;
  config.ads = c.adsOn;
  UseConfig(config);
  Start();
  GameSceneStart();
  // With ads off no load is requested, so there would be nothing to answer.
  if (c.interstitialLoaded && !provider_->interstitialLoads.empty()) provider_->LoadInterstitial();
  if (c.levelStarted) LevelStart();
  RunSeconds(3);
  // Set after the first start, so that only the second one sees a bonus level ahead.
  bonusLevel_ = c.nextLevelIsBonus;
  GameSceneStart();
  RunSeconds(1);

  EXPECT_EQ(provider_->CallCount(SHOW), static_cast<size_t>(c.shows));
  EXPECT_EQ(analytics_.Count(START_EVENT), static_cast<size_t>(c.shows));
}

// The first row meets every condition and each other row breaks just one of them.
INSTANTIATE_TEST_SUITE_P(Cases, GameSceneStartTest,
                         testing::Values(GameSceneCase{"PlayedLevel", true, true, true, false, 1},
                                         GameSceneCase{"RestartWithoutPlay", true, true, false, false, 0},
                                         GameSceneCase{"NextLevelBonus", true, true, true, true, 0},
                                         GameSceneCase{"NothingLoaded", true, false, true, false, 0},
                                         GameSceneCase{"AdsOff", false, true, true, false, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(InterstitialTest, WithAdsOffNothingButTheRewardedZonesIsEverLoaded) {
  AppConfig config;
  config.ads = false;
  UseConfig(config);
  Start();
  provider_->LoadRewarded("rewarded-1");
  provider_->rewardedLoads[1].failure("rewarded-2", AdError::TRY_LATER);
  RunSeconds(6);

  EXPECT_TRUE(provider_->interstitialLoads.empty());
  EXPECT_TRUE(provider_->bannerRequests.empty());
  // "rewarded-1" did load, but with ads off it is still not reported as ready.
  EXPECT_FALSE(ads_->IsRewardedAdReady());
  EXPECT_EQ(provider_->CallCount("LoadRewardedAd rewarded-2"), 2u);  // at 0 and 5.5 s
}

// One failure brings one new request between 4.9 and 5.1 s later. The try count rises to 1, and
// the retry sends its own request event.
TEST_F(InterstitialTest, AFailedLoadIsRetriedAfterFiveSeconds) {
  Start();
  ASSERT_EQ(provider_->interstitialLoads.size(), 1u);
  provider_->interstitialLoads.back().failure("interstitial", AdError::TRY_LATER);
  RunSeconds(4.9);
  EXPECT_EQ(provider_->interstitialLoads.size(), 1u);
  RunSeconds(0.2);
  EXPECT_EQ(provider_->interstitialLoads.size(), 2u);
  EXPECT_EQ(ads_->currentInterstitialAdZoneTryCount, 1);
  EXPECT_EQ(analytics_.Count("Monetization:InterstitialAd:Request"), 2u);
}

TEST_F(InterstitialTest, LessAggressiveModeLoadsNoInterstitialAndHoldsTheBannerBackForItsDelay) {
  CreateManagers();
  // Set before the loading queue runs, because the first loads are requested during startup and
  // this mode must hold them back.
  provider_->aggressive = false;
  RunLoadingQueue();
  LevelStart();
  GameSceneStart();
  // Stays below the 180 s delay. The level and game-scene starts above would otherwise speak for
  // an interstitial.
  RunSeconds(170);
  EXPECT_TRUE(provider_->interstitialLoads.empty());
  EXPECT_TRUE(provider_->bannerRequests.empty());
  EXPECT_FALSE(ads_->ShouldShowInterstitialAd());
  EXPECT_FALSE(ads_->IsLessAggressiveAdsDelayOver());
  RunSeconds(16);  // past 180 s of real time, at the banner loop's next pass
  EXPECT_EQ(provider_->bannerRequests.size(), 1u);
  EXPECT_TRUE(ads_->IsLessAggressiveAdsDelayOver());
}

struct KillSwitchCase {
  const char* name;
  // No value means the key is absent from the remote values, which is not the same as an empty
  // string.
  std::optional<std::string> value;
  bool providerAllows;
  bool quits;
  friend void PrintTo(const KillSwitchCase& c, std::ostream* out) { *out << c.name; }
};

class KillSwitchTest : public AdFixture, public testing::WithParamInterface<KillSwitchCase> {};

TEST_P(KillSwitchTest, TheRemoteValueQuitsOnlyOnUnlimitedWithTheProvidersLeave) {
  const KillSwitchCase& c = GetParam();
  Start();
  provider_->killSwitch = c.providerAllows;
  engine::AnalyticsService::RemoteValues values;
  if (c.value) values["ad_max"] = *c.value;
  // The values have to be in place before the event is raised, since the event itself carries
  // none.
  analytics_.ReceiveRemoteValues(values);
  events_->Call<Events::Analytics::RemoteConfigReceived>();
  EXPECT_EQ(engine().quitRequested(), c.quits);
}

// The match is exact and case-sensitive: "Unlimited" does not quit, and neither does "unlimited"
// when the provider refuses.
INSTANTIATE_TEST_SUITE_P(Cases, KillSwitchTest,
                         testing::Values(KillSwitchCase{"Unlimited", "unlimited", true, true},
                                         KillSwitchCase{"ProviderSaysNo", "unlimited", false, false},
                                         KillSwitchCase{"Zero", "0", true, false},
                                         KillSwitchCase{"OtherCase", "Unlimited", true, false},
                                         KillSwitchCase{"Missing", std::nullopt, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
