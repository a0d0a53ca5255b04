/*
 * Logs Init and the load, show and hide calls as text in one list, in the order they come. Loads,
 * rewarded shows and banner requests also go into a list of their own with their callbacks, so a
 * test can answer them whenever it likes. The helpers near the end run a stored success callback;
 * for a failure or a reward the test calls the stored callback itself. Answering removes nothing
 * from the lists, and the policy getters leave no trace in the log.
 */
#pragma once
// A provider whose network the test plays: every call is recorded as text, loads and shows wait
// until the test answers them, and the policy answers are fields.

#include <string>
#include <vector>

#include "services/ads/AdProviderInterfaceBase.h"

class ScriptedAdProvider : public AdProviderInterfaceBase {
  COMPONENT_TYPE(ScriptedAdProvider)

 public:
  struct Load {
    std::string zone;
    LoadedCallback success;
    FailedCallback failure;
  };
  struct RewardedShow {
    std::string placement;
    std::string zone;
    ZoneCallback reward, failure, incomplete;
    AdHandle data;
  };
  struct BannerRequest {
    std::string zone;
    ZoneCallback success;
    FailedCallback failure;
  };

  std::vector<std::string> calls;
  std::vector<Load> rewardedLoads;  // in request order, answered ones included
  std::vector<Load> interstitialLoads;
  std::vector<RewardedShow> rewardedShows;
  std::vector<BannerRequest> bannerRequests;
  bool aggressive = true;
  bool killSwitch = true;
  bool userMayWait = false;
  bool manualBannerRefresh = false;

  void Init() override { calls.push_back("Init"); }
  void LoadRewardedAd(const std::string& zone, LoadedCallback success, FailedCallback failure) override {
    calls.push_back("LoadRewardedAd " + zone);
    rewardedLoads.push_back({zone, std::move(success), std::move(failure)});
  }
  void ShowRewardedAd(const std::string& placement, const std::string& zone, ZoneCallback reward,
                      ZoneCallback failure, ZoneCallback incomplete, AdHandle data) override {
    calls.push_back("ShowRewardedAd " + placement + " " + zone);
    rewardedShows.push_back({placement, zone, std::move(reward), std::move(failure), std::move(incomplete), data});
  }
  void LoadInterstitialAd(const std::string& zone, LoadedCallback success, FailedCallback failure) override {
    calls.push_back("LoadInterstitialAd " + zone);
    interstitialLoads.push_back({zone, std::move(success), std::move(failure)});
  }
  // No callbacks are kept for an interstitial show, so a test can check only that it was asked
  // for.
  void ShowInterstitialAd(const std::string& zone, AdHandle) override { calls.push_back("ShowInterstitialAd " + zone); }
  void ShowBannerAd(const std::string& zone, ZoneCallback success, FailedCallback failure) override {
    calls.push_back("ShowBannerAd " + zone);
    bannerRequests.push_back({zone, std::move(success), std::move(failure)});
  }
  void HideBannerAd(const std::string& zone) override { calls.push_back("HideBannerAd " + zone); }
  // Gives a unit id that differs from the zone, such as "unit-banner" for "banner", so that mixing
  // up the two shows in a test.
  std::string GetZoneId(const std::string& zone) const override { return "unit-" + zone; }
  bool IsAggressive() const override { return aggressive; }
  bool IsKillSwitchEnabled() const override { return killSwitch; }
  bool IsUserWaitingForRewardedAdOk() const override { return userMayWait; }
  bool RequiresManualBannerRefresh() const override { return manualBannerRefresh; }
  float GetManualBannerRefreshInterval() const override { return 10; }

  // The latest load of `zone` succeeds.
  void LoadRewarded(const std::string& zone) {
    // Searches from the newest request backwards, so a zone requested twice has its second load
    // answered. A zone that was never requested does nothing.
    for (auto it = rewardedLoads.rbegin(); it != rewardedLoads.rend(); ++it)
      if (it->zone == zone) return it->success(zone, std::make_shared<std::string>(zone));
  }
  // Needs an earlier LoadInterstitialAd, because back() on an empty vector is undefined;
  // LoadBanner likewise needs an earlier ShowBannerAd.
  void LoadInterstitial() { interstitialLoads.back().success("interstitial", std::make_shared<int>(7)); }
  void LoadBanner() { bannerRequests.back().success("banner"); }
  // Compares the whole text, so a zone must be included: "LoadRewardedAd" alone does not count
  // "LoadRewardedAd Rewarded1".
  size_t CallCount(const std::string& call) const {
    size_t count = 0;
    for (const auto& made : calls) count += made == call;
    return count;
  }
};
