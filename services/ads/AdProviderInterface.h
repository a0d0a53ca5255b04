#pragma once
// The game's advertising provider over the phone's advertising SDK (the desktop stand-in unless a
// test hands it another). It maps zones to the network's ad units, turns the SDK's events into
// the scheduler's callbacks (reward and close 0.05 s later in real time, so a reward that comes
// just after its close still counts) and passes every load failure on as TRY_LATER.
// A banner asked for again replaces the one held, which is destroyed first.

#include <memory>
#include <string>
#include <vector>

#include "engine/ads/AdvertisingSdk.h"
#include "engine/ads/DesktopAdSettings.h"
#include "services/ads/AdProviderInterfaceBase.h"

class AdProviderInterface : public AdProviderInterfaceBase {
  COMPONENT_TYPE(AdProviderInterface)

 public:
  static constexpr float SDK_EVENT_DELAY = 0.05f;
  static constexpr const char* AD_UNIT_ID_INTERSTITIAL = "tumbleball-desktop-interstitial";
  static constexpr const char* AD_UNIT_ID_BOTTOM_BANNER = "tumbleball-desktop-banner";
  static constexpr const char* AD_UNIT_ID_REWARDED_1 = "tumbleball-desktop-rewarded-1";
  static constexpr const char* AD_UNIT_ID_REWARDED_2 = "tumbleball-desktop-rewarded-2";
  static constexpr const char* AD_UNIT_ID_REWARDED_3 = "tumbleball-desktop-rewarded-3";
  static constexpr const char* AD_UNIT_ID_UNDEFINED = "undefined";

  // The SDK; the desktop stand-in over `settings` is made at Init when none was given.
  std::shared_ptr<engine::AdvertisingSdk> sdk;
  engine::DesktopAdSettings settings;
  bool sdkInitialized = false;
  std::shared_ptr<engine::BannerView> bottomBanner;

  void Init() override;
  void LoadRewardedAd(const std::string& zone, LoadedCallback success, FailedCallback failure) override;
  void ShowRewardedAd(const std::string& zoneName, const std::string& internalZoneName, ZoneCallback reward,
                      ZoneCallback failure, ZoneCallback incomplete, AdHandle data) override;
  void LoadInterstitialAd(const std::string& zone, LoadedCallback success, FailedCallback failure) override;
  void ShowInterstitialAd(const std::string& zone, AdHandle data) override;
  void ShowBannerAd(const std::string& zone, ZoneCallback success, FailedCallback failure) override;
  void HideBannerAd(const std::string& zone) override;
  std::string GetZoneId(const std::string& zone) const override;

  // The desktop stand-in's behaviour from scene data.
  void ReadFields(engine::FieldReader& fields) override;

 private:
  using Ad = std::shared_ptr<engine::FullScreenAd>;

  void Load(const std::string& zone, Ad ad, LoadedCallback success, FailedCallback failure, bool destroyOnFailure);
  // Keeps an ad alive while the SDK works on it.
  void Keep(const Ad& ad) { held_.push_back(ad); }
  void Release(const engine::FullScreenAd* ad);
  void Later(std::function<void()> call);
  engine::Routine CallAfter(float seconds, std::function<void()> call);

  std::vector<Ad> held_;
};
