/*
 * Follows a rewarded ad request from the caller to its single outcome. A request takes a ready
 * zone at once, or puts up the wait overlay and gives up after three seconds if no zone becomes
 * ready. The test plays the provider: it answers loads and shows by hand, then checks the caller's
 * outcomes, the panel calls and the zone states. The last tests cover the passes that reload zones
 * whose load failed or hangs, and the choice between several ready zones.
 */
#include <gtest/gtest.h>

#include <set>

#include "kernel/events/ServiceEvents.h"
#include "tests/services/ads/AdFixture.h"

namespace {

using Strings = std::vector<std::string>;

class RewardedRequestTest : public AdFixture {
 protected:
  void SetUp() override {
    AdFixture::SetUp();
    Start();
  }
  // Outcomes are recorded as "<caller> success" or "<caller> failure".
  void Request(const std::string& placement, const std::string& caller = "menu") {
    ads_->ShowRewardedAd(
        placement, [this, caller] { outcomes_.push_back(caller + " success"); },
        [this, caller] { outcomes_.push_back(caller + " failure"); });
  }
  // Needs at least one recorded show, since back() on an empty list is undefined.
  ScriptedAdProvider::RewardedShow& LastShow() { return provider_->rewardedShows.back(); }

  Strings outcomes_;
};

// The zone is IDLE as soon as the show begins, so the same ad cannot be picked for a second
// request.
TEST_F(RewardedRequestTest, AReadyZoneIsShownAtOnceWithoutTheWaitOverlay) {
  provider_->LoadRewarded("rewarded-2");
  EXPECT_TRUE(ads_->IsRewardedAdReady());
  Request("skip-level");

  EXPECT_EQ(provider_->calls.back(), "ShowRewardedAd skip-level rewarded-2");
  EXPECT_EQ(ZoneState("rewarded-2"), State::IDLE);
  EXPECT_TRUE(panels_->calls.empty());
  EXPECT_EQ(analytics_.Count("Monetization:RewardedAd:SkipLevel:Start"), 1u);
  EXPECT_EQ(analytics_.Count("Monetization:RewardedAd:Rewarded2:Load"), 1u);
}

TEST_F(RewardedRequestTest, AShowRestartsTheInterstitialIntervalOneFrameLaterAndReloadsItsZoneAfterAMoment) {
  int started = 0;
  events_->AddListener<Events::Monetization::RewardedAdStarted>(EventOwner::Plain(this, "test"),
                                                                std::function<void()>([&] { ++started; }));
  // Moves the clock away from startup, so that a restarted timer differs from the old one.
  RunSeconds(1);
  provider_->LoadRewarded("rewarded-1");
  const float timerBefore = ads_->interstitialTimerStart;
  Request("second-chance");
  // Nothing has changed yet inside the request itself; the event and the timer restart come with
  // the next frame.
  EXPECT_EQ(started, 0);
  EXPECT_FALSE(ads_->rewardedAdInterstitialDisableActive);

  RunFrames(1);
  EXPECT_EQ(started, 1);
  EXPECT_TRUE(ads_->rewardedAdInterstitialDisableActive);
  EXPECT_NEAR(ads_->interstitialTimerStart, Now(), 0.02f);
  EXPECT_NE(ads_->interstitialTimerStart, timerBefore);

  EXPECT_EQ(provider_->CallCount("LoadRewardedAd rewarded-1"), 1u);
  // The reload falls between one frame and about 0.37 s after the request.
  RunSeconds(0.35);
  EXPECT_EQ(provider_->CallCount("LoadRewardedAd rewarded-1"), 2u);
  EXPECT_EQ(ZoneState("rewarded-1"), State::LOADING);
}

struct OutcomeCase {
  const char* name;
  // A plain function pointer is enough because the lambdas in the table capture nothing.
  void (*answer)(ScriptedAdProvider::RewardedShow&);
  Strings outcomes;
  Strings panelCalls;
  size_t finishEvents;
  friend void PrintTo(const OutcomeCase& c, std::ostream* out) { *out << c.name; }
};

class RewardedOutcomeTest : public RewardedRequestTest, public testing::WithParamInterface<OutcomeCase> {};

TEST_P(RewardedOutcomeTest, EachAnswerOfTheShowReachesTheCallerOnce) {
  const OutcomeCase& c = GetParam();
  provider_->LoadRewarded("rewarded-3");
  Request("bonus-level");
  c.answer(LastShow());
  RunSeconds(1);

  EXPECT_EQ(outcomes_, c.outcomes);
  EXPECT_EQ(panels_->calls, c.panelCalls);
  EXPECT_EQ(analytics_.Count("Monetization:RewardedAd:BonusLevel:Finish"), c.finishEvents);
}

// Leaving early and failing to show both reach the caller as a failure, but only leaving early
// puts up a message. The finish event is sent for a reward alone.
INSTANTIATE_TEST_SUITE_P(
    Cases, RewardedOutcomeTest,
    testing::Values(
        OutcomeCase{"Reward", [](auto& show) { show.reward(show.placement); }, {"menu success"}, {}, 1},
        OutcomeCase{"ClosedEarly",
                    [](auto& show) { show.incomplete(show.placement); },
                    {"menu failure"},
                    {"ShowMessage Please watch the ad completely"},
                    0},
        OutcomeCase{"FailedToShow", [](auto& show) { show.failure(show.placement); }, {"menu failure"}, {}, 0},
        OutcomeCase{"NoAnswer", [](auto&) {}, {}, {}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Nothing happens at 2.9 s, and by 3.05 s the request has failed. The message comes before the
// overlay is taken down, and the start event is counted although no ad was shown.
TEST_F(RewardedRequestTest, WithNoZoneReadyTheRequestGivesUpAfterThreeSeconds) {
  Request("roulette");
  EXPECT_EQ(panels_->calls, (Strings{"OnAdRequested"}));
  RunSeconds(2.9);
  EXPECT_TRUE(outcomes_.empty());
  RunSeconds(0.15);

  EXPECT_EQ(outcomes_, (Strings{"menu failure"}));
  EXPECT_EQ(panels_->calls, (Strings{"OnAdRequested", "ShowMessage Please try again later", "OnAdRequestOver"}));
  EXPECT_EQ(analytics_.Count("Monetization:RewardedAd:Roulette:Start"), 1u);
  EXPECT_EQ(provider_->rewardedShows.size(), 0u);
}

TEST_F(RewardedRequestTest, AZoneReadyWithinTheWaitIsShownAndTheOverlayGoes) {
  Request("unlock-challenge");
  RunSeconds(2);
  provider_->LoadRewarded("rewarded-1");
  RunFrames(1);

  ASSERT_EQ(provider_->rewardedShows.size(), 1u);
  EXPECT_EQ(LastShow().zone, "rewarded-1");
  EXPECT_EQ(panels_->calls, (Strings{"OnAdRequested", "OnAdRequestOver"}));
  LastShow().reward(LastShow().placement);
  // Runs to about 4 s after the request, past its three-second limit, to show that the timeout
  // does not add a failure to the success.
  RunSeconds(2);
  EXPECT_EQ(outcomes_, (Strings{"menu success"}));
}

// Each request keeps its own deadline: the first ends at 3 s, the second would end at 5 s. The
// zone that loads at 3.1 s therefore goes to the second request, and the last wait passes its
// deadline without another outcome.
TEST_F(RewardedRequestTest, OverlappingRequestsEachGetTheirOwnOutcome) {
  Request("second-chance", "first");
  RunSeconds(2);
  Request("skip-level", "second");
  RunSeconds(1.1);  // the first request times out
  EXPECT_EQ(outcomes_, (Strings{"first failure"}));
  provider_->LoadRewarded("rewarded-2");
  RunFrames(1);
  ASSERT_EQ(provider_->rewardedShows.size(), 1u);
  EXPECT_EQ(LastShow().placement, "skip-level");
  LastShow().reward(LastShow().placement);
  RunSeconds(3);

  EXPECT_EQ(outcomes_, (Strings{"first failure", "second success"}));
}

// The late "incomplete" must neither call the failure callback after a success nor put up the
// watch-to-the-end message; it leaves only a warning.
TEST_F(RewardedRequestTest, ASecondAnswerToOneShowIsLoggedAndDropped) {
  provider_->LoadRewarded("rewarded-1");
  Request("daily-missions-claim");
  LastShow().reward(LastShow().placement);
  LastShow().incomplete(LastShow().placement);

  EXPECT_EQ(outcomes_, (Strings{"menu success"}));
  EXPECT_TRUE(panels_->calls.empty());
  EXPECT_FALSE(log_.Texts(engine::LogLevel::Warning).empty());
}

// In this mode the failure comes within the call, with neither the three-second wait nor its
// overlay.
TEST_F(RewardedRequestTest, WhenTheProviderLetsThePlayerWaitWithNothingLoadedTheRequestFailsWithoutAShow) {
  provider_->userMayWait = true;
  Request("skins-menu-extra-gems");

  EXPECT_TRUE(provider_->rewardedShows.empty());
  EXPECT_EQ(outcomes_, (Strings{"menu failure"}));
  EXPECT_EQ(panels_->calls, (Strings{"ShowMessage Please try again later"}));
}

TEST_F(RewardedRequestTest, AZoneStillLoadingAfterTwentySecondsIsReloadedAtTheNextPass) {
  // Loads were asked for at the start and never answered: every zone stays LOADING.
  RunSeconds(21.5);
  EXPECT_EQ(provider_->CallCount("LoadRewardedAd rewarded-1"), 1u);
  RunSeconds(1);  // the pass at 22 s finds it older than 20 s
  EXPECT_EQ(provider_->CallCount("LoadRewardedAd rewarded-1"), 2u);
  EXPECT_EQ(analytics_.Count("Monetization:RewardedAd:Rewarded1:Request"), 2u);
}

// At the 5.5 s pass the failed zone is IDLE and is loaded again. A READY zone is skipped, and a
// LOADING one is left until it is more than 20 s old.
TEST_F(RewardedRequestTest, AFailedLoadIsRetriedAtTheZonesNextPassWhileOtherZonesKeepTheirOwnTimers) {
  provider_->rewardedLoads[0].failure("rewarded-1", AdError::TRY_LATER);
  provider_->LoadRewarded("rewarded-2");
  EXPECT_EQ(ZoneState("rewarded-1"), State::IDLE);
  RunSeconds(5.6);
  EXPECT_EQ(provider_->CallCount("LoadRewardedAd rewarded-1"), 2u);
  EXPECT_EQ(provider_->CallCount("LoadRewardedAd rewarded-2"), 1u);  // READY is left alone
  EXPECT_EQ(provider_->CallCount("LoadRewardedAd rewarded-3"), 1u);  // still young
}

// The choice is random, so the loop runs until both zones have been seen. With even odds, missing
// one in 40 rounds has a chance of about 1 in 2 to the power of 39.
TEST_F(RewardedRequestTest, TwoReadyZonesAreBothChosenSometimes) {
  std::set<std::string> shown;
  for (int i = 0; i < 40 && shown.size() < 2; ++i) {
    // The zone shown in the last round is IDLE again, so both are made ready before each request.
    provider_->LoadRewarded("rewarded-1");
    provider_->LoadRewarded("rewarded-3");
    Request("roulette");
    shown.insert(LastShow().zone);
  }
  EXPECT_EQ(shown, (std::set<std::string>{"rewarded-1", "rewarded-3"}));
}

}  // namespace
