/*
 * Checks what the static getters of App answer with a config handed over directly, before an asset
 * is published, and after an App component has read config/AppConfig.json. The getter cases need
 * no component, while the component cases first put a JSON file in place and then add the
 * component, because adding it publishes the asset. The published config is static state shared by
 * the tests, so both fixtures reset it to null afterwards. The last test turns to EventManager and
 * the static slot that holds its current instance.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/core/Paths.h"
#include "engine/scene/GameObject.h"
#include "kernel/app/App.h"
#include "kernel/events/EventManager.h"
#include "tests/support/EngineFixture.h"

using engine::GameObject;

namespace {

struct ConfigCase {
  const char* name;
  AppConfig config;
  // The answers expected from the getters, not inputs. They can differ from the fields of the same
  // name in config.
  bool bannerAds, requireInternet;
};
// GoogleTest finds this overload through the argument's namespace and prints the case name instead
// of the bytes of the struct.
void PrintTo(const ConfigCase& c, std::ostream* os) { *os << c.name; }

AppConfig With(bool ads, bool bannerAds, AppStore store, bool requireInternet) {
  AppConfig config;
  config.ads = ads;
  config.bannerAds = bannerAds;
  config.targetStore = store;
  config.requireInternetConnection = requireInternet;
  // Set in every case, so the test's EXPECT_FALSE on IsRecordMode shows that the getter does not
  // simply return the field.
  config.recordMode = true;
  return config;
}

class AppGetters : public ::testing::TestWithParam<ConfigCase> {
 protected:
  void TearDown() override { App::SetCurrentConfig(nullptr); }
};

TEST_P(AppGetters, CombineTheSwitchesOfTheAsset) {
  App::SetCurrentConfig(std::make_shared<const AppConfig>(GetParam().config));
  EXPECT_EQ(App::AreBannerAdsEnabled(), GetParam().bannerAds);
  EXPECT_EQ(App::RequireInternetConnection(), GetParam().requireInternet);
  EXPECT_FALSE(App::IsRecordMode());
}

// Banners need ads as well: ads false with bannerAds true gives false, both true give true. The
// internet switch needs a defined store: true with UNDEFINED gives false, true with GOOGLE_PLAY
// gives true.
INSTANTIATE_TEST_SUITE_P(
    Cases, AppGetters,
    ::testing::Values(ConfigCase{"AdsOffSilencesBanners", With(false, true, AppStore::GOOGLE_PLAY, true), false, true},
                      ConfigCase{"BannersNeedBothSwitches", With(true, true, AppStore::GOOGLE_PLAY, false), true, false},
                      ConfigCase{"UndefinedStoreNeverRequiresInternet", With(true, false, AppStore::UNDEFINED, true),
                                 false, false}),
    [](const auto& info) { return std::string(info.param.name); });

class AppComponent : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // One folder per test process: CTest runs the cases in parallel.
    dir_ = std::filesystem::temp_directory_path() / ("app-config-test-" + std::to_string(::getpid()));
    // An output stream creates no folders, so config has to exist before a test writes
    // AppConfig.json into it.
    std::filesystem::create_directories(dir_ / "config");
    engine::Paths::SetAssetDir(dir_);
  }
  void TearDown() override {
    App::SetCurrentConfig(nullptr);
    std::filesystem::remove_all(dir_);
    EngineFixture::TearDown();
  }
  std::filesystem::path dir_;
};

TEST_F(AppComponent, PublishesItsAssetAtCreation) {
  // The stream is a temporary that closes at the end of this statement, so the file is complete
  // before the component reads it. It names no language, which is why English, the default, is
  // still expected below.
  std::ofstream(dir_ / "config" / "AppConfig.json") << R"({"targetStore": 2, "instagramId": "tumble", "ads": false})";
  EXPECT_EQ(App::GetInstagramId(), "qorvane_games");  // the defaults until the component exists
  GameObject::Create("App").AddComponent<App>();
  EXPECT_EQ(App::GetTargetStore(), App::Store::GOOGLE_PLAY);
  EXPECT_EQ(App::GetInstagramId(), "tumble");
  EXPECT_FALSE(App::AreAdsEnabled());
  EXPECT_EQ(App::GetDefaultLanguage(), "English");
}

TEST_F(AppComponent, ShippedElasticEaseOvershootsAndSettles) {
  // Points away from the scratch folder that SetUp chose, so the component reads the real asset.
  engine::Paths::SetAssetDir(ASSET_DIR);
  EXPECT_TRUE(App::GetUiElasticEase().IsEmpty());  // no curve until the asset is published
  GameObject::Create("App").AddComponent<App>();
  const engine::AnimationCurve& ease = App::GetUiElasticEase();
  ASSERT_FALSE(ease.IsEmpty());
  EXPECT_FLOAT_EQ(ease.EvaluateFraction(0), 0);
  EXPECT_FLOAT_EQ(ease.EvaluateFraction(1), 1);
  float peak = 0;
  // Samples 101 points from 0 to 1 inclusive. The curve ends at 1, so a peak between 1.05 and 1.3
  // means an overshoot of 5 to 30 percent.
  for (int i = 0; i <= 100; ++i) peak = std::max(peak, ease.EvaluateFraction(static_cast<float>(i) / 100));
  EXPECT_GT(peak, 1.05f);
  EXPECT_LT(peak, 1.3f);
  EXPECT_TRUE(log_.Texts(engine::LogLevel::Error).empty());
}

TEST_F(AppComponent, DamagedElasticEaseIsLoggedAndTheDefaultsServe) {
  // Only the curve is damaged, by a key time that is text, yet the whole asset is dropped: ads is
  // false in the file and AreAdsEnabled still returns the default, true.
  std::ofstream(dir_ / "config" / "AppConfig.json") << R"({"ads": false, "elasticEase": {"keys": [{"time": "x"}]}})";
  engine::Log::SetStderrEnabled(false);
  GameObject::Create("App").AddComponent<App>();
  engine::Log::SetStderrEnabled(true);
  EXPECT_TRUE(App::AreAdsEnabled());
  EXPECT_TRUE(App::GetUiElasticEase().IsEmpty());
  EXPECT_EQ(log_.Texts(engine::LogLevel::Error).size(), 1u);
}

TEST_F(AppComponent, DamagedAssetIsLoggedAndTheDefaultsServe) {
  std::ofstream(dir_ / "config" / "AppConfig.json") << R"({"ads": "yes")";
  engine::Log::SetStderrEnabled(false);
  GameObject::Create("App").AddComponent<App>();
  engine::Log::SetStderrEnabled(true);
  EXPECT_TRUE(App::AreAdsEnabled());
  EXPECT_EQ(log_.Texts(engine::LogLevel::Error).size(), 1u);
}

TEST_F(AppComponent, ASecondManagerTakesTheSlotAndTheSlotEmptiesWithIt) {
  auto& first = GameObject::Create("A").AddComponent<EventManager>();
  auto& second = GameObject::Create("B").AddComponent<EventManager>();
  EXPECT_EQ(EventManager::instance.Get(), &second);
  EXPECT_TRUE(first.enabled());
  // The slot does not fall back to the first manager, although that one is still enabled.
  GameObject::DestroyImmediate(&second.gameObject());
  EXPECT_FALSE(EventManager::instance);
}

}  // namespace
