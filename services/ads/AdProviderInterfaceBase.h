#pragma once
// The advertising network as the scheduler sees it: loads and shows rewarded videos,
// interstitials and a banner by zone name, and answers a few policy questions. Every callback
// arrives on the main thread. A load ends in exactly one of its two callbacks; a rewarded show in
// exactly one of reward, incomplete (closed early) or failure (could not show), or in none if the
// network never answers.

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "services/ads/AdError.h"

// The provider's handle of a loaded ad; only the provider looks inside.
using AdHandle = std::shared_ptr<void>;

class AdProviderInterfaceBase : public engine::Component {
 public:
  using LoadedCallback = std::function<void(const std::string& zone, AdHandle handle)>;
  using FailedCallback = std::function<void(const std::string& zone, AdError error)>;
  using ZoneCallback = std::function<void(const std::string& zone)>;

  static constexpr float DEFAULT_NON_AGGRESSIVE_DELAY = 180;
  static constexpr float DEFAULT_MANUAL_BANNER_REFRESH_INTERVAL = 60;

  static engine::Handle<AdProviderInterfaceBase> instance;

  virtual void Init() {}
  virtual void LoadRewardedAd(const std::string& zone, LoadedCallback success, FailedCallback failure) = 0;
  // `zoneName` is the caller's placement; the callbacks receive it.
  virtual void ShowRewardedAd(const std::string& zoneName, const std::string& internalZoneName, ZoneCallback reward,
                              ZoneCallback failure, ZoneCallback incomplete, AdHandle data) = 0;
  virtual void LoadInterstitialAd(const std::string& zone, LoadedCallback success, FailedCallback failure) = 0;
  virtual void ShowInterstitialAd(const std::string& zone, AdHandle data) = 0;
  virtual void ShowBannerAd(const std::string& zone, ZoneCallback success, FailedCallback failure) = 0;
  virtual void HideBannerAd(const std::string& zone) = 0;
  virtual std::string GetZoneId(const std::string& zone) const = 0;
  virtual bool HasMultipleInterstitialZones() const { return false; }
  virtual bool IsAggressive() const { return true; }
  virtual float GetNonAggressiveDelay() const { return DEFAULT_NON_AGGRESSIVE_DELAY; }
  virtual bool IsKillSwitchEnabled() const { return true; }
  virtual bool RequiresManualBannerRefresh() const { return false; }
  virtual float GetManualBannerRefreshInterval() const { return DEFAULT_MANUAL_BANNER_REFRESH_INTERVAL; }
  virtual bool IsUserWaitingForRewardedAdOk() const { return false; }

 protected:
  void OnCreate() override;
};
