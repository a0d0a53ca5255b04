/*
 * Checks the text side of ads, meaning the camel-case zone names and the message for each error,
 * and then the state the ad manager is in after startup. The first two are plain table tests on
 * functions that need no fixture. The others start the managers against a scripted provider and
 * read its recorded calls, the panel calls and the analytics counts.
 */
#include <gtest/gtest.h>

#include "tests/services/ads/AdFixture.h"

namespace {

// Hyphens are dropped, the character after one is raised and the rest are lowered, so "SKIP-LEVEL"
// becomes "SkipLevel". Leading and doubled hyphens add nothing, as in "--a--b", which gives "AB".
// Analytics event names use this form.
TEST(AdZoneNames, EveryPlacementAndZoneHasItsCamelCaseForm) {
  const std::pair<const char*, const char*> cases[] = {
      {"second-chance", "SecondChance"},
      {"challenge-second-chance", "ChallengeSecondChance"},
      {"skip-level", "SkipLevel"},
      {"level-reward-multiplier", "LevelRewardMultiplier"},
      {"bonus-level", "BonusLevel"},
      {"unlock-challenge", "UnlockChallenge"},
      {"chest-room-extra-keys", "ChestRoomExtraKeys"},
      {"daily-missions-claim", "DailyMissionsClaim"},
      {"daily-missions-skip-single", "DailyMissionsSkipSingle"},
      {"daily-missions-skip-all", "DailyMissionsSkipAll"},
      {"roulette", "Roulette"},
      {"skins-menu-extra-gems", "SkinsMenuExtraGems"},
      {"rewarded-1", "Rewarded1"},
      {"rewarded-3", "Rewarded3"},
      {"interstitial-video", "InterstitialVideo"},
      {"SKIP-LEVEL", "SkipLevel"},
      {"--a--b", "AB"},
      {"", ""},
  };
  for (const auto& [zone, camel] : cases) EXPECT_EQ(AdManager::GetAdZoneNameCamelCase(zone), camel) << zone;
}

// Values outside the three known kinds, negative ones included, give an empty text.
TEST(AdErrors, EachKindHasItsTextAndAnyOtherValueTheEmptyOne) {
  const std::pair<int32_t, const char*> cases[] = {
      {0, "No Internet connection"}, {1, "Please try again later"}, {2, "Please watch the ad completely"},
      {3, ""},                       {7, ""},                       {-1, ""},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(AdErrorText(static_cast<AdError>(value)), text) << value;
}

class AdErrorMessageTest : public AdFixture {};

TEST_F(AdErrorMessageTest, AnErrorIsShownThroughThePanelManagersMessage) {
  Start();
  RunFrames(1);
  AdManager::OnAdError(AdError::NO_INTERNET);
  EXPECT_EQ(panels_->calls, (std::vector<std::string>{"ShowMessage No Internet connection"}));
}

// Three rewarded zones are requested right at startup, so each is LOADING with one request event.
// "interstitial-video" is not registered as a zone, although the provider maps that name to a
// unit.
TEST_F(AdErrorMessageTest, StartUpRegistersTheZonesAndStartsTheProvider) {
  Start();
  EXPECT_EQ(provider_->CallCount("Init"), 1u);
  for (const char* zone : {"interstitial", "banner"}) EXPECT_TRUE(AdZone::Has(zone)) << zone;
  EXPECT_FALSE(AdZone::Has("interstitial-video"));
  ASSERT_EQ(ads_->rewardedAdZoneStates.size(), 3u);
  for (int i = 1; i <= 3; ++i) {
    std::string zone = "rewarded-" + std::to_string(i);
    // The states are kept in zone order, so index 0 holds "rewarded-1".
    EXPECT_EQ(ads_->rewardedAdZoneStates[static_cast<size_t>(i - 1)].first, zone);
    EXPECT_EQ(ZoneState(zone), State::LOADING);
    EXPECT_EQ(analytics_.Count("Monetization:RewardedAd:Rewarded" + std::to_string(i) + ":Request"), 1u);
  }
}

}  // namespace
