#pragma once
// An advertising SDK whose events the test sets at chosen real times, or never: the start ends
// after `startAfter` seconds (never when unset) and every ad and banner it makes is kept for the
// test to fire events on.

#include <optional>
#include <string>
#include <vector>

#include "engine/ads/AdvertisingSdk.h"
#include "engine/ads/RealTimeSchedule.h"
#include "engine/host/Engine.h"

class ScriptedAdvertisingSdk : public engine::AdvertisingSdk {
 public:
  struct Ad : engine::FullScreenAd {
    std::string adUnit;
    bool rewarded = false;
    int loads = 0;
    std::vector<std::string> shows;
    bool destroyed = false;
    void Load() override { ++loads; }
    void Show(const std::string& placement) override { shows.push_back(placement); }
    void Destroy() override { destroyed = true; }
  };
  struct Banner : engine::BannerView {
    std::string adUnit;
    int loads = 0;
    bool hidden = false;
    bool destroyed = false;
    void Load() override { ++loads; }
    void Hide() override { hidden = true; }
    void Destroy() override { destroyed = true; }
  };

  std::optional<double> startAfter = 0.5;
  std::vector<std::string> calls;
  std::vector<std::shared_ptr<Ad>> ads;
  std::vector<std::shared_ptr<Banner>> banners;
  engine::RealTimeSchedule schedule{engine::Engine::Get()};

  void StartFirstMediationAdapter(bool hasUserConsent) override {
    calls.push_back(std::string("adapter 1 consent ") + (hasUserConsent ? "yes" : "no"));
  }
  void SetSecondMediationAdapterConsent(bool consent) override {
    calls.push_back(std::string("adapter 2 consent ") + (consent ? "yes" : "no"));
  }
  void Start(std::function<void()> onStarted) override {
    calls.push_back("start");
    if (startAfter) schedule.After(*startAfter, std::move(onStarted));
  }
  std::shared_ptr<engine::FullScreenAd> CreateRewardedAd(const std::string& adUnit) override { return Make(adUnit, true); }
  std::shared_ptr<engine::FullScreenAd> CreateInterstitialAd(const std::string& adUnit) override {
    return Make(adUnit, false);
  }
  std::shared_ptr<engine::BannerView> CreateBottomBanner(const std::string& adUnit) override {
    auto banner = std::make_shared<Banner>();
    banner->adUnit = adUnit;
    banners.push_back(banner);
    return banner;
  }

  // Runs `event` on the target `seconds` of real time from now, unless it was dropped or destroyed.
  template <class T>
  void At(double seconds, const std::shared_ptr<T>& target, std::function<void(T&)> event) {
    std::weak_ptr<T> weak = target;
    schedule.After(seconds, [weak, event] {
      if (auto alive = weak.lock(); alive && !alive->destroyed) event(*alive);
    });
  }

 private:
  std::shared_ptr<Ad> Make(const std::string& adUnit, bool rewarded) {
    auto ad = std::make_shared<Ad>();
    ad->adUnit = adUnit;
    ad->rewarded = rewarded;
    ads.push_back(ad);
    return ad;
  }
};
