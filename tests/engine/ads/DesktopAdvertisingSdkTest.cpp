/*
 * Takes desktop ads through their life frame by frame: start, load, show, close and destroy. The
 * fixture's Sdk() builds and starts an SDK, LoadedAd() makes an ad from it whose callbacks append
 * to events_, and the tests compare that list after running frames. LoadedAd() reads sdk_, so
 * Sdk() has to be called first. Many waits end just short of or just past a delay, so timing is
 * checked along with order.
 */
#include <gtest/gtest.h>

#include "engine/ads/DesktopAdPanel.h"
#include "engine/ads/DesktopAdvertisingSdk.h"
#include "engine/ads/DesktopBannerStrip.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/window/Screen.h"
#include "tests/support/EngineFixture.h"

namespace {

using Strings = std::vector<std::string>;

class DesktopAdvertisingSdkTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    engine::InputSystem::Install(engine());
  }
  void TearDown() override {
    // The banner test changes the screen's size, density and cut-outs through static calls, which
    // would otherwise carry over into later tests.
    engine::Screen::ResetToDefaults();
    EngineFixture::TearDown();
  }
  // The SDK over the given settings, its start run to its end.
  engine::DesktopAdvertisingSdk& Sdk(engine::DesktopAdSettings settings) {
    // A second call within a test replaces the earlier SDK, which lets one test cover two
    // settings.
    sdk_ = std::make_unique<engine::DesktopAdvertisingSdk>(engine(), settings);
    bool started = false;
    sdk_->Start([&] { started = true; });
    // Stops 0.1 s short of the delay, then passes it by 0.1 s, so a start that answers too early
    // or too late fails here.
    RunSeconds(settings.startDelay - 0.1);
    EXPECT_FALSE(started);
    RunSeconds(0.2);
    EXPECT_TRUE(started);
    return *sdk_;
  }
  // Rounds to the nearest whole frame; plain truncation could drop a frame when the quotient lands
  // just under a whole number.
  void RunSeconds(double seconds) { RunFrames(static_cast<int>(seconds / testing_support::FRAME_TIME + 0.5)); }
  // An ad that records its events, loaded.
  std::shared_ptr<engine::FullScreenAd> LoadedAd(bool rewarded) {
    auto ad = rewarded ? sdk_->CreateRewardedAd("unit-r") : sdk_->CreateInterstitialAd("unit-i");
    ad->onLoaded = [this] { events_.push_back("loaded"); };
    ad->onFailedToLoad = [this](const std::string&) { events_.push_back("failed to load"); };
    ad->onEarnedReward = [this] { events_.push_back("reward"); };
    ad->onClosed = [this] { events_.push_back("closed"); };
    ad->onFailedToShow = [this](const std::string&) { events_.push_back("failed to show"); };
    ad->Load();
    RunSeconds(1.1);
    return ad;
  }
  static engine::DesktopAdPanel* OpenPanel() {
    // Looked up afresh on each call, because the panel leaves the scene once its ad is over; null
    // means no ad is open.
    engine::GameObject* panel = engine::Engine::Get().scenes().Find("AdPanel");
    return panel ? panel->GetComponent<engine::DesktopAdPanel>() : nullptr;
  }

  std::unique_ptr<engine::DesktopAdvertisingSdk> sdk_;
  Strings events_;
};

TEST_F(DesktopAdvertisingSdkTest, LoadsAnswerAfterTheirLatencyWithTheFillOfTheSettings) {
  engine::DesktopAdSettings settings;
  Sdk(settings);
  auto ad = LoadedAd(true);
  EXPECT_EQ(events_, (Strings{"loaded"}));

  settings.fillRate = 0;
  Sdk(settings);
  events_.clear();
  auto empty = LoadedAd(true);
  EXPECT_EQ(events_, (Strings{"failed to load"}));
}

TEST_F(DesktopAdvertisingSdkTest, ARewardedVideoEarnsAtTheCountdownsEndAndClosesByItselfWithoutAWindow) {
  Sdk({});
  auto ad = LoadedAd(true);
  ad->Show("skip-level");
  engine::DesktopAdPanel* panel = OpenPanel();
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->IsCloseShown());  // a rewarded video may be closed early
  EXPECT_TRUE(engine::InputSystem::Current()->isGameInputHeld());
  // Brackets the countdown: nothing new at 4.8 s, both events by 5.2 s, the reward ahead of the
  // close.
  RunSeconds(4.8);
  EXPECT_EQ(events_, (Strings{"loaded"}));
  RunSeconds(0.4);
  EXPECT_EQ(events_, (Strings{"loaded", "reward", "closed"}));
  RunFrames(1);
  EXPECT_EQ(OpenPanel(), nullptr);
  EXPECT_FALSE(engine::InputSystem::Current()->isGameInputHeld());
}

TEST_F(DesktopAdvertisingSdkTest, ARewardedVideoClosedEarlyIsOnlyClosed) {
  Sdk({});
  auto ad = LoadedAd(true);
  ad->Show("roulette");
  RunSeconds(2);
  OpenPanel()->Close();
  // Seven seconds in all go past the countdown's end, so a reward still pending after the close
  // would show up.
  RunSeconds(5);
  EXPECT_EQ(events_, (Strings{"loaded", "closed"}));
}

TEST_F(DesktopAdvertisingSdkTest, AnInterstitialOffersItsCloseButtonOnlyOnceItsCountdownEnds) {
  Sdk({});
  auto ad = LoadedAd(false);
  ad->Show("interstitial");
  ASSERT_NE(OpenPanel(), nullptr);
  EXPECT_FALSE(OpenPanel()->IsCloseShown());
  EXPECT_EQ(OpenPanel()->gameObject().GetComponent<engine::Canvas>()->sortingOrder,
            engine::DesktopAdPanel::SORTING_ORDER);
  // Brackets this shorter countdown: still no button at 2.9 s, closed by 3.1 s.
  RunSeconds(2.9);
  EXPECT_FALSE(OpenPanel()->IsCloseShown());
  RunSeconds(0.2);
  EXPECT_EQ(events_, (Strings{"loaded", "closed"}));  // headless: closed at the end
}

TEST_F(DesktopAdvertisingSdkTest, AnAdShowsOnceAndAFailureRateMakesShowsFail) {
  engine::DesktopAdSettings settings;
  settings.showFailureRate = 1;
  Sdk(settings);
  auto ad = LoadedAd(true);
  ad->Show("bonus-level");
  EXPECT_EQ(OpenPanel(), nullptr);
  EXPECT_EQ(events_, (Strings{"loaded", "failed to show"}));

  Sdk({});
  events_.clear();
  auto once = LoadedAd(true);
  once->Show("bonus-level");
  // Long enough for the video to finish, which uses the ad up: the second Show() only reports a
  // failure.
  RunSeconds(6);
  once->Show("bonus-level");
  EXPECT_EQ(events_, (Strings{"loaded", "reward", "closed", "failed to show"}));
}

TEST_F(DesktopAdvertisingSdkTest, ADestroyedAdReportsNothingMore) {
  Sdk({});
  auto ad = LoadedAd(true);
  ad->Show("roulette");
  // Destroyed with its panel open: the panel goes, and neither reward nor close is reported.
  ad->Destroy();
  RunSeconds(6);
  EXPECT_EQ(events_, (Strings{"loaded"}));
  EXPECT_EQ(OpenPanel(), nullptr);
}

TEST_F(DesktopAdvertisingSdkTest, TheBannerIsThreeHundredTwentyByFiftyPhoneUnitsAtTheBottomCentreAboveTheSafeArea) {
  const struct {
    float dpi;
    bool cutOuts;
  } cases[] = {{160, false}, {320, false}, {480, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dpi);
    engine::Screen::SetSize(1080, 2340);
    engine::Screen::SetDisplayInfo(c.dpi, 60);
    engine::Screen::SetSimulatedCutOuts(c.cutOuts);
    auto place = engine::DesktopBannerStrip::PlaceOnScreen();
    // One phone unit is one pixel at 160 dpi. At 480 dpi the scale is 3, so the strip is 960 by
    // 150 pixels and starts at x = 60, as 60 + 480 = 540 is the middle of the 1080 wide screen.
    float scale = c.dpi / 160;
    EXPECT_FLOAT_EQ(place.width, 320 * scale);
    EXPECT_FLOAT_EQ(place.height, 50 * scale);
    EXPECT_FLOAT_EQ(place.x + place.width / 2, 540);
    EXPECT_FLOAT_EQ(place.y, engine::Screen::safeArea().y);
    if (c.cutOuts) {
      EXPECT_GT(place.y, 0);
    }
  }
}

TEST_F(DesktopAdvertisingSdkTest, ABannerAppearsWhenLoadedAndAHideTakesItOff) {
  Sdk({});
  auto banner = sdk_->CreateBottomBanner("unit-b");
  bool loaded = false;
  banner->onLoaded = [&] { loaded = true; };
  banner->Load();
  RunSeconds(1.1);
  ASSERT_TRUE(loaded);
  engine::GameObject* strip = engine().scenes().Find("AdBanner");
  ASSERT_NE(strip, nullptr);
  EXPECT_TRUE(strip->activeSelf());
  // Hiding deactivates the strip but leaves it in the scene, so the pointer can still be read;
  // Destroy() has removed it one frame later.
  banner->Hide();
  EXPECT_FALSE(strip->activeSelf());
  banner->Destroy();
  RunFrames(1);
  EXPECT_EQ(engine().scenes().Find("AdBanner"), nullptr);
}

}  // namespace
