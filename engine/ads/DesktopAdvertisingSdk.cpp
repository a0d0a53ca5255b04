/*
 * Simulates an ad network with timers and random draws. The ads and banners share one Network,
 * which holds the schedule, the settings and the random generator, and each keeps it alive. Load
 * queues a delayed answer there; a successful one lets a full-screen ad be shown, or puts the
 * banner's strip on screen. Delayed answers and panel events hold weak pointers and check for
 * destruction, so an ad that was dropped or destroyed reports nothing more. The objects must be
 * owned by a shared_ptr, as the Create methods make them, because Load and Show call
 * shared_from_this.
 */
#include "engine/ads/DesktopAdvertisingSdk.h"

#include <utility>

#include "engine/ads/DesktopAdPanel.h"
#include "engine/ads/DesktopBannerStrip.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

using Network = DesktopAdvertisingSdk::Network;

// Goes from loaded to shown and back to empty: a filled Load sets `loaded_`, and a Show that opens
// the panel uses it up, so the next Show needs another Load.
class DesktopFullScreenAd final : public FullScreenAd, public std::enable_shared_from_this<DesktopFullScreenAd> {
 public:
  DesktopFullScreenAd(std::shared_ptr<Network> network, std::string adUnit, bool rewarded)
      : network_(std::move(network)), adUnit_(std::move(adUnit)), rewarded_(rewarded) {}

  void Load() override {
    if (destroyed_) return;
    // A strong pointer here would make the network's schedule own the ad, and the ad owns the
    // network, so neither could go before the answer was due.
    std::weak_ptr<DesktopFullScreenAd> weak = shared_from_this();
    network_->schedule.After(network_->settings.loadLatency, [weak] {
      auto self = weak.lock();
      if (!self || self->destroyed_) return;
      if (self->network_->Draw(self->network_->settings.fillRate)) {
        self->loaded_ = true;
        if (self->onLoaded) self->onLoaded();
      } else if (self->onFailedToLoad) {
        self->onFailedToLoad("no fill");
      }
    });
  }

  void Show(const std::string& placement) override {
    if (destroyed_) return;
    // Without a loaded ad the failure draw is skipped. A show that fails by the draw leaves
    // `loaded_` set, so the same ad can be tried again.
    if (!loaded_ || network_->Draw(network_->settings.showFailureRate)) {
      if (onFailedToShow) onFailedToShow(loaded_ ? "the ad could not be shown" : "no ad is loaded");
      return;
    }
    loaded_ = false;  // one show per loaded ad
    std::weak_ptr<DesktopFullScreenAd> weak = shared_from_this();
    // The last value is the early-close flag: a rewarded video can be closed from the start, an
    // interstitial only after its countdown.
    DesktopAdPanel::Content content{rewarded_ ? "Rewarded video" : "Interstitial", placement + "  " + adUnit_,
                                    rewarded_ ? network_->settings.rewardedSeconds
                                              : network_->settings.interstitialSeconds,
                                    rewarded_};
    DesktopAdPanel::Events events;
    // The reward hangs on the end of the countdown. Closing the panel earlier stops the countdown,
    // so onClosed then comes without onEarnedReward.
    if (rewarded_)
      events.onCountdownEnd = [weak] {
        if (auto self = weak.lock(); self && !self->destroyed_ && self->onEarnedReward) self->onEarnedReward();
      };
    events.onClosed = [weak] {
      if (auto self = weak.lock(); self && !self->destroyed_ && self->onClosed) self->onClosed();
    };
    panel_ = DesktopAdPanel::Open(std::move(content), std::move(events));
  }

  // Removes an open panel directly instead of through its Close, so the panel raises no event; the
  // flag also silences loads still waiting in the schedule.
  void Destroy() override {
    destroyed_ = true;
    if (DesktopAdPanel* panel = panel_.Get()) GameObject::Destroy(&panel->gameObject());
  }

 private:
  std::shared_ptr<Network> network_;
  std::string adUnit_;
  bool rewarded_;
  bool loaded_ = false;
  bool destroyed_ = false;
  Handle<DesktopAdPanel> panel_;
};

// Keeps at most one strip: Hide only deactivates it, and the next filled Load activates the same
// one again.
class DesktopBannerView final : public BannerView, public std::enable_shared_from_this<DesktopBannerView> {
 public:
  DesktopBannerView(std::shared_ptr<Network> network, std::string adUnit)
      : network_(std::move(network)), adUnit_(std::move(adUnit)) {}

  void Load() override {
    if (destroyed_) return;
    std::weak_ptr<DesktopBannerView> weak = shared_from_this();
    network_->schedule.After(network_->settings.loadLatency, [weak] {
      auto self = weak.lock();
      if (!self || self->destroyed_) return;
      if (!self->network_->Draw(self->network_->settings.fillRate)) {
        if (self->onFailedToLoad) self->onFailedToLoad("no fill");
        return;
      }
      // The strip is shown before the event, so an onLoaded handler can already hide or destroy
      // it.
      self->ShowStrip();
      if (self->onLoaded) self->onLoaded();
    });
  }

  void Hide() override {
    if (DesktopBannerStrip* strip = strip_.Get()) strip->gameObject().SetActive(false);
  }

  void Destroy() override {
    destroyed_ = true;
    RemoveStrip();
  }

 private:
  void ShowStrip() {
    if (DesktopBannerStrip* strip = strip_.Get())
      strip->gameObject().SetActive(true);
    else
      strip_ = DesktopBannerStrip::Open(adUnit_);
  }
  void RemoveStrip() {
    if (DesktopBannerStrip* strip = strip_.Get()) GameObject::Destroy(&strip->gameObject());
    strip_ = {};
  }

  std::shared_ptr<Network> network_;
  std::string adUnit_;
  bool destroyed_ = false;
  Handle<DesktopBannerStrip> strip_;
};

}  // namespace

// Rates at or beyond the ends are decided without a random number, so 0 never succeeds and 1
// always does. In between, a rate of 0.25 succeeds when the number drawn is 0.1 and fails when it
// is 0.6.
bool Network::Draw(float rate) {
  if (rate <= 0) return false;
  if (rate >= 1) return true;
  return std::uniform_real_distribution<float>(0, 1)(random) < rate;
}

DesktopAdvertisingSdk::DesktopAdvertisingSdk(Engine& engine, DesktopAdSettings settings)
    : network_(std::make_shared<Network>(engine, settings)) {}

void DesktopAdvertisingSdk::StartFirstMediationAdapter(bool hasUserConsent) {
  Log::Message(std::string("Ad mediation adapter 1 started, user consent ") + (hasUserConsent ? "given" : "not given"));
}

void DesktopAdvertisingSdk::SetSecondMediationAdapterConsent(bool dataProtectionConsent) {
  Log::Message(std::string("Ad mediation adapter 2 data-protection consent ") + (dataProtectionConsent ? "on" : "off"));
}

void DesktopAdvertisingSdk::Start(std::function<void()> onStarted) {
  // The callback waits in the shared schedule. If the last owner of the network goes before the
  // delay is over, it is dropped without being called.
  network_->schedule.After(network_->settings.startDelay, [onStarted = std::move(onStarted)] {
    if (onStarted) onStarted();
  });
}

std::shared_ptr<FullScreenAd> DesktopAdvertisingSdk::CreateRewardedAd(const std::string& adUnit) {
  return std::make_shared<DesktopFullScreenAd>(network_, adUnit, true);
}

std::shared_ptr<FullScreenAd> DesktopAdvertisingSdk::CreateInterstitialAd(const std::string& adUnit) {
  return std::make_shared<DesktopFullScreenAd>(network_, adUnit, false);
}

std::shared_ptr<BannerView> DesktopAdvertisingSdk::CreateBottomBanner(const std::string& adUnit) {
  return std::make_shared<DesktopBannerView>(network_, adUnit);
}

}  // namespace engine
