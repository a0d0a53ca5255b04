#pragma once
// The advertising scheduler. It keeps three rewarded-video zones loaded on their own timers,
// shows a rewarded video when a menu asks for one by placement name and reports back to that
// caller, shows an interstitial between levels when one is due, keeps a bottom banner up (hidden
// on alternate game-scene starts for cross-promotion) and quits the application when the remote
// value "ad_max" says "unlimited". It reaches the network only through the provider's single
// instance. Every timer runs on real time, so slow motion never stretches it.
//
// Each rewarded request keeps its own callbacks: its caller gets at most one outcome, its own,
// however requests overlap; an outcome that arrives after its request ended is logged and dropped.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "services/ads/AdError.h"
#include "services/ads/AdProviderInterfaceBase.h"

class AdManager : public engine::Component {
  COMPONENT_TYPE(AdManager)

 public:
  using AdError = ::AdError;
  using Action = std::function<void()>;

  struct RewardedAdZoneState {
    enum class State { IDLE = 0, LOADING = 1, READY = 2 };
    State state = State::IDLE;
    AdHandle loadedAdHandle;
    float loadStartTime = 0;
  };

  static constexpr int REWARDED_ZONE_COUNT = 3;
  static constexpr float REWARDED_AD_LOAD_TRY_INTERVAL = 5.5f;
  static constexpr float REWARDED_AD_LOAD_REQUEST_TIMEOUT = 20;
  static constexpr float REWARDED_AD_LOAD_USER_TIMEOUT = 3;
  static constexpr float REWARDED_AD_RELOAD_DELAY = 0.3f;
  static constexpr float INTERSTITIAL_AD_LOAD_TRY_INTERVAL = 5;
  static constexpr float INTERSTITIAL_AD_LEAD_IN = 0.3f;
  static constexpr float INTERSTITIAL_AD_PLAY_DURATION = 0.5f;
  static constexpr float BANNER_AD_LOAD_TRY_INTERVAL = 5;
  static constexpr float REWARDED_AD_INTERSTITIAL_DISABLE_EXTRA_DURATION = 0;
  static constexpr float FIRST_INTERSTITIAL_AD_EXTRA_INTERVAL = 0;
  static constexpr const char* AD_ZONE_ID_UNDEFINED = "undefined";
  static constexpr const char* INTERSTITIAL_ZONE = "interstitial";
  static constexpr const char* INTERSTITIAL_VIDEO_ZONE = "interstitial-video";
  static constexpr const char* BANNER_ZONE = "banner";
  static constexpr const char* REWARDED_ZONE_PREFIX = "rewarded-";
  static constexpr const char* KILL_SWITCH_KEY = "ad_max";
  static constexpr const char* KILL_SWITCH_VALUE = "unlimited";

  static engine::Handle<AdManager> instance;

  // Asks for a rewarded video for the placement `zoneName`; later exactly one of the callbacks
  // runs, or none if the provider never answers.
  void ShowRewardedAd(const std::string& zoneName, Action successCallback, Action failureCallback = nullptr);
  bool IsRewardedAdReady() const;
  bool ShouldShowInterstitialAd() const;
  static bool AreAdsEnabled();
  static bool AreBannerAdsEnabled();
  bool IsLessAggressiveAdsOn() const;
  bool IsLessAggressiveAdsDelayOver() const;
  void HideBannerAd();
  void ShowInterstitialAdBetweenLevels();
  void ShowIntersitialAd();
  bool IsInterstitialAdReady() const { return interstitialAdReady; }
  float GetTimeSinceLastInterstitial() const;

  // Shows the error's text through the panel manager's "ShowMessage".
  static void OnAdError(AdError error);
  // "rewarded-2" gives Rewarded2, "skip-level" gives SkipLevel.
  static std::string GetAdZoneNameCamelCase(std::string_view zoneId);

  // Internal zones in the order they were added.
  std::vector<std::pair<std::string, RewardedAdZoneState>> rewardedAdZoneStates;
  float interstitialAdInterval = 0;
  int32_t sessionInterstitialAdCount = 0;
  int32_t currentInterstitialAdZoneTryCount = 0;
  bool interstitialAdReady = false;
  bool interstitialAdLoading = false;
  bool interstitialAdPlaying = false;
  AdHandle interstitialAdHandle;
  std::string currentInterstitialAdZone;
  float interstitialTimerStart = -1;
  bool bannerAdLoading = false;
  bool bannerAdVisible = false;
  bool rewardedAdInterstitialDisableActive = false;
  bool gameStarted = false;
  int32_t initCount = 0;
  bool overrideHideBannerAd = false;
  int32_t startedLevel = 0;

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;

 private:
  struct RewardedRequest {
    std::string placement;
    Action success;
    Action failure;
    bool ended = false;
  };

  void Initialize();
  void Listen();
  RewardedAdZoneState* FindZone(const std::string& zone);

  engine::Routine RewardedZoneUpkeep(std::string zone);
  void LoadRewardedAd(const std::string& zone);
  void OnRewardedAdLoaded(const std::string& zone, AdHandle handle);
  void OnRewardedAdLoadFailed(const std::string& zone, AdError error);

  engine::Routine RunRewardedRequest(std::shared_ptr<RewardedRequest> request);
  // A READY zone drawn uniformly in registration order; none when no zone is READY.
  std::string PickReadyZone() const;
  // True when the request still waited for an outcome; it has one now.
  static bool EndRequest(RewardedRequest& request, std::string_view outcome);
  void OnAdRewardSuccessful(RewardedRequest& request);
  void OnAdRewardFail(RewardedRequest& request);
  void OnAdRewardIncomplete(RewardedRequest& request);

  engine::Routine InterstitialLoader();
  void LoadInterstitialAd(const std::string& zone);
  void OnInterstitialAdLoaded(const std::string& zone, AdHandle handle);
  void OnInterstitialAdLoadFailed(const std::string& zone, AdError error);
  engine::Routine InterstitialShowStep(bool leadIn);
  float GetInterstitialAdInterval() const;

  void StartBannerLoop();
  engine::Routine UpdateBannerAds();
  void LoadBannerAd(const std::string& zone);
  void OnBannerAdLoaded(const std::string& zone);
  void OnBannerAdLoadFailed(const std::string& zone, AdError error);
  void UpdateBannerAdVisibility();

  void OnGameSceneStart();
  void OnLevelStart();
  void OnRemoteConfigReceived();

  engine::RoutineId bannerLoop_;
};
