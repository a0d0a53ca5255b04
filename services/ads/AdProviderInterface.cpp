/*
 * Each load or show request wires the caller's callbacks onto an SDK ad object first and only then
 * sets the SDK to work. Init must come first, since loads fail until the SDK reports that it has
 * started. A loaded full-screen ad goes to the caller as a handle, and the caller passes it back
 * to show it. Between those steps held_ owns ads that are loading or showing, while the banner
 * lives in bottomBanner. SDK events can outlive this component, so the callbacks test a handle to
 * it before touching its members.
 */
#include "services/ads/AdProviderInterface.h"

#include <algorithm>

#include "engine/ads/DesktopAdvertisingSdk.h"
#include "engine/core/Log.h"
#include "engine/data/FieldReader.h"
#include "engine/host/Engine.h"

void AdProviderInterface::ReadFields(engine::FieldReader& fields) {
  fields.Read("sdkStartDelay", settings.startDelay);
  fields.Read("loadLatency", settings.loadLatency);
  fields.Read("fillRate", settings.fillRate);
  fields.Read("showFailureRate", settings.showFailureRate);
  fields.Read("rewardedSeconds", settings.rewardedSeconds);
  fields.Read("interstitialSeconds", settings.interstitialSeconds);
}

// Names must match exactly: both interstitial zones share one ad unit, while "rewarded-4" falls
// through to the undefined unit.
std::string AdProviderInterface::GetZoneId(const std::string& zone) const {
  if (zone == "interstitial" || zone == "interstitial-video") return AD_UNIT_ID_INTERSTITIAL;
  if (zone == "banner") return AD_UNIT_ID_BOTTOM_BANNER;
  if (zone == "rewarded-1") return AD_UNIT_ID_REWARDED_1;
  if (zone == "rewarded-2") return AD_UNIT_ID_REWARDED_2;
  if (zone == "rewarded-3") return AD_UNIT_ID_REWARDED_3;
  return AD_UNIT_ID_UNDEFINED;
}

void AdProviderInterface::Init() {
  if (!sdk) sdk = std::make_shared<engine::DesktopAdvertisingSdk>(engine::Engine::Get(), settings);
  sdk->StartFirstMediationAdapter(false);
  sdk->SetSecondMediationAdapterConsent(false);
  engine::Handle<AdProviderInterface> self(this);
  sdk->Start([self] {
    if (self) self->sdkInitialized = true;
  });
}

// Drops every entry for the ad, so one call undoes repeated Keep calls. The pointer is only
// compared, never dereferenced.
void AdProviderInterface::Release(const engine::FullScreenAd* ad) {
  std::erase_if(held_, [ad](const Ad& heldAd) { return heldAd.get() == ad; });
}

void AdProviderInterface::Load(const std::string& zone, Ad ad, LoadedCallback success, FailedCallback failure,
                               bool destroyOnFailure) {
  engine::Handle<AdProviderInterface> self(this);
  // The ad stores these callbacks, so a strong capture would form a cycle and the ad would never
  // be freed.
  std::weak_ptr<engine::FullScreenAd> weak = ad;
  ad->onLoaded = [self, weak, zone, success] {
    Ad loaded = weak.lock();
    if (!loaded) return;
    // Released before success runs, because a callback that shows the ad at once adds a new hold,
    // which a later Release would remove as well.
    if (self) self->Release(loaded.get());
    success(zone, loaded);
  };
  ad->onFailedToLoad = [self, weak, zone, failure, destroyOnFailure](const std::string& /*reason*/) {
    Ad failed = weak.lock();
    failure(zone, AdError::TRY_LATER);
    if (!failed) return;
    if (destroyOnFailure) failed->Destroy();
    if (self) self->Release(failed.get());
  };
  // Held before loading starts, so that even an event raised inside Load finds the entry to
  // release.
  Keep(ad);
  ad->Load();
}

void AdProviderInterface::LoadRewardedAd(const std::string& zone, LoadedCallback success, FailedCallback failure) {
  // Before the SDK has started, failure runs inside this call, so the caller must be ready for it
  // before the call returns.
  if (!sdkInitialized) return failure(zone, AdError::TRY_LATER);
  Load(zone, sdk->CreateRewardedAd(GetZoneId(zone)), std::move(success), std::move(failure), false);
}

void AdProviderInterface::LoadInterstitialAd(const std::string& zone, LoadedCallback success,
                                             FailedCallback failure) {
  if (!sdkInitialized) return failure(zone, AdError::TRY_LATER);
  Load(zone, sdk->CreateInterstitialAd(GetZoneId(zone)), std::move(success), std::move(failure), true);
}

// The parameters are taken by value because the coroutine outlives the caller's arguments while it
// waits.
engine::Routine AdProviderInterface::CallAfter(float seconds, std::function<void()> call) {
  co_await engine::WaitRealSeconds{seconds};
  call();
}

void AdProviderInterface::Later(std::function<void()> call) { StartRoutine(CallAfter(SDK_EVENT_DELAY, std::move(call))); }

void AdProviderInterface::ShowRewardedAd(const std::string& zoneName, const std::string& /*internalZoneName*/,
                                         ZoneCallback reward, ZoneCallback failure, ZoneCallback incomplete,
                                         AdHandle data) {
  auto ad = std::static_pointer_cast<engine::FullScreenAd>(data);
  if (!ad) {
    engine::Log::Error("No loaded rewarded video to show for \"" + zoneName + "\"", ToString());
    return failure(zoneName);
  }
  // Per show, so a reward that arrives after the close still counts for this video only.
  auto rewarded = std::make_shared<bool>(false);
  engine::Handle<AdProviderInterface> self(this);
  const engine::FullScreenAd* shown = ad.get();
  // The flag is set at the event itself and only the callback is delayed, so a pending close check
  // already sees the reward.
  ad->onEarnedReward = [self, rewarded, reward, zoneName] {
    *rewarded = true;
    if (self) self->Later([reward, zoneName] { reward(zoneName); });
  };
  // With a close at 0 s and a reward at 0.03 s, the check at 0.05 s finds the flag set and skips
  // incomplete, and reward runs at 0.08 s.
  ad->onClosed = [self, rewarded, incomplete, zoneName, shown] {
    if (!self) return;
    self->Later([rewarded, incomplete, zoneName] {
      if (!*rewarded) incomplete(zoneName);
    });
    // Held past the close for a reward event that may still come.
    self->Later([self, shown] {
      if (self) self->Release(shown);
    });
  };
  ad->onFailedToShow = [self, failure, zoneName, shown](const std::string& /*reason*/) {
    failure(zoneName);
    if (self) self->Release(shown);
  };
  Keep(ad);
  ad->Show(zoneName);
}

void AdProviderInterface::ShowInterstitialAd(const std::string& zone, AdHandle data) {
  auto ad = std::static_pointer_cast<engine::FullScreenAd>(data);
  if (!ad) {
    engine::Log::Error("No loaded interstitial to show for \"" + zone + "\"", ToString());
    return;
  }
  engine::Handle<AdProviderInterface> self(this);
  const engine::FullScreenAd* shown = ad.get();
  auto finish = [self, shown](const std::string& /*reason*/) {
    if (!self) return;
    // The raw pointer serves only as a search key; Destroy goes through the owning entry, and
    // nothing is destroyed if the ad is no longer held.
    auto it = std::find_if(self->held_.begin(), self->held_.end(), [shown](const Ad& held) { return held.get() == shown; });
    if (it != self->held_.end()) (*it)->Destroy();
    self->Release(shown);
  };
  ad->onClosed = [finish] { finish(""); };
  ad->onFailedToShow = finish;
  Keep(ad);
  ad->Show(zone);
}

void AdProviderInterface::ShowBannerAd(const std::string& zone, ZoneCallback success, FailedCallback failure) {
  if (!sdkInitialized) return failure(zone, AdError::TRY_LATER);
  // Reached only once the SDK has started, so an earlier request fails without disturbing the
  // banner.
  if (bottomBanner) bottomBanner->Destroy();
  auto view = sdk->CreateBottomBanner(GetZoneId(zone));
  bottomBanner = view;
  engine::Handle<AdProviderInterface> self(this);
  std::weak_ptr<engine::BannerView> weak = view;
  view->onLoaded = [zone, success] { success(zone); };
  view->onFailedToLoad = [self, weak, zone, failure](const std::string& /*reason*/) {
    failure(zone, AdError::TRY_LATER);
    auto failed = weak.lock();
    if (!failed) return;
    failed->Destroy();
    // A late failure from a replaced banner must not clear the newer one.
    if (self && self->bottomBanner == failed) self->bottomBanner = nullptr;
  };
  view->Load();
}

void AdProviderInterface::HideBannerAd(const std::string& /*zone*/) {
  // The hidden banner stays held until the next ShowBannerAd destroys it.
  if (bottomBanner) bottomBanner->Hide();
}
