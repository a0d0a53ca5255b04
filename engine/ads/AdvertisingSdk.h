#pragma once
// The phone's advertising SDK: a start with a completion callback, two mediation adapters' consent
// settings, and ad objects per ad unit: rewarded videos and interstitials loaded with a plain
// request and then shown, and a banner view at the bottom of the screen. Every event is delivered
// on the main thread. An event handler left unset is not called.

#include <functional>
#include <memory>
#include <string>

namespace engine {

// A rewarded video or an interstitial.
class FullScreenAd {
 public:
  virtual ~FullScreenAd() = default;

  std::function<void()> onLoaded;
  std::function<void(const std::string& reason)> onFailedToLoad;
  std::function<void()> onEarnedReward;  // rewarded videos only
  std::function<void()> onClosed;
  std::function<void(const std::string& reason)> onFailedToShow;

  virtual void Load() = 0;
  // `placement` is what the ad is shown for, as the SDK's custom data.
  virtual void Show(const std::string& placement) = 0;
  // Drops the ad; none of its events comes after this.
  virtual void Destroy() = 0;
};

class BannerView {
 public:
  virtual ~BannerView() = default;

  std::function<void()> onLoaded;
  std::function<void(const std::string& reason)> onFailedToLoad;

  // The banner is on screen once it has loaded.
  virtual void Load() = 0;
  virtual void Hide() = 0;
  virtual void Destroy() = 0;
};

class AdvertisingSdk {
 public:
  virtual ~AdvertisingSdk() = default;

  virtual void StartFirstMediationAdapter(bool hasUserConsent) = 0;
  virtual void SetSecondMediationAdapterConsent(bool dataProtectionConsent) = 0;
  virtual void Start(std::function<void()> onStarted) = 0;
  virtual std::shared_ptr<FullScreenAd> CreateRewardedAd(const std::string& adUnit) = 0;
  virtual std::shared_ptr<FullScreenAd> CreateInterstitialAd(const std::string& adUnit) = 0;
  // At the standard banner size, anchored to the bottom of the screen.
  virtual std::shared_ptr<BannerView> CreateBottomBanner(const std::string& adUnit) = 0;
};

}  // namespace engine
