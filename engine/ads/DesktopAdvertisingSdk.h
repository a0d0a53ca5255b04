#pragma once
// The advertising network on the desktop. Its start ends after a delay; loads answer after a
// latency, with an ad as often as the fill rate says; a show opens the full-screen ad panel
// (failing as often as the failure rate says) and a banner is a strip at the bottom of the screen.
// A rewarded video earns its reward when its countdown ends and is closed by its close button,
// early or after that. Everything it reports arrives in the engine's frame.

#include <memory>
#include <random>
#include <string>

#include "engine/ads/AdvertisingSdk.h"
#include "engine/ads/DesktopAdSettings.h"
#include "engine/ads/RealTimeSchedule.h"

namespace engine {

class DesktopAdvertisingSdk final : public AdvertisingSdk {
 public:
  DesktopAdvertisingSdk(Engine& engine, DesktopAdSettings settings);

  void StartFirstMediationAdapter(bool hasUserConsent) override;
  void SetSecondMediationAdapterConsent(bool dataProtectionConsent) override;
  void Start(std::function<void()> onStarted) override;
  std::shared_ptr<FullScreenAd> CreateRewardedAd(const std::string& adUnit) override;
  std::shared_ptr<FullScreenAd> CreateInterstitialAd(const std::string& adUnit) override;
  std::shared_ptr<BannerView> CreateBottomBanner(const std::string& adUnit) override;

  // Shared with the ads it makes, which may outlive it.
  struct Network {
    explicit Network(Engine& engine, DesktopAdSettings settings) : schedule(engine), settings(settings) {}
    RealTimeSchedule schedule;
    DesktopAdSettings settings;
    std::mt19937 random{std::random_device{}()};
    bool Draw(float rate);
  };

 private:
  std::shared_ptr<Network> network_;
};

}  // namespace engine
