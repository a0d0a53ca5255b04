/*
 * Schedules rewarded videos, interstitials and the banner on top of one ad provider, with
 * coroutine loops that keep each kind loaded. Initialize runs from the loading queue, registers
 * the zones and starts the provider and the loops. Provider callbacks report back by changing
 * flags and zone states, which the loops and the show steps read. A rewarded request waits for a
 * READY zone, takes its handle and ends at most once, in success or failure. Interstitials are
 * weighed at game-scene starts against one timer, which a rewarded video restarts as well.
 */
#include "services/ads/AdManager.h"

#include <any>
#include <cctype>
#include <exception>
#include <random>

#include "engine/core/Log.h"
#include "engine/host/Engine.h"
#include "kernel/app/App.h"
#include "kernel/app/Singleton.h"
#include "kernel/events/CoreEvents.h"
#include "kernel/events/EventManager.h"
#include "kernel/events/ProgressionEvents.h"
#include "kernel/events/ServiceEvents.h"
#include "kernel/loading/ResourceManager.h"
#include "kernel/messages/MessageManager.h"
#include "kernel/time/GameTime.h"
#include "services/ads/AdConfigBase.h"
#include "services/ads/AdZone.h"
#include "services/analytics/Analytics.h"
#include "services/analytics/RemoteConfigManager.h"
#include "ui/framework/panels/UiManagerBase.h"

engine::Handle<AdManager> AdManager::instance;

namespace {
using State = AdManager::RewardedAdZoneState::State;

float Now() { return GameTime::RealTimeSinceStart(); }

AdProviderInterfaceBase* Provider() { return AdProviderInterfaceBase::instance.Get(); }

// Every call into the provider is guarded: a failure is logged and the step goes on as if the
// call had returned.
template <class Call>
void CallProvider(std::string_view what, Call&& call) {
  // No provider means no call and so no callback either; a rewarded zone already marked LOADING is
  // then released by its time-out alone.
  AdProviderInterfaceBase* provider = Provider();
  if (!provider) return;
  try {
    call(*provider);
  } catch (const std::exception& error) {
    engine::Log::Warning("The ad provider failed to " + std::string(what) + ": " + error.what());
  } catch (...) {
    engine::Log::Warning("The ad provider failed to " + std::string(what));
  }
}

void InvokePanelManager(std::string_view method, std::span<const UiData> parameters = {}) {
  // Looked up at each call, and a missing panel manager costs only the message: the ad flow that
  // wanted to show it goes on.
  UiManagerBase* panels = UiManagerBase::main.Get();
  if (!panels) {
    engine::Log::Warning("No panel manager for \"" + std::string(method) + "\"");
    return;
  }
  panels->Invoke(method, parameters);
}

std::mt19937& ZoneRandom() {
  static std::mt19937 random{std::random_device{}()};
  return random;
}
}  // namespace

void AdManager::OnCreate() { Singleton::SetInstance(this, instance); }

void AdManager::OnFirstFrame() {
  ResourceManager* loading = ResourceManager::instance.Get();
  if (!loading) {
    engine::Log::Error("No loading queue: advertising does not start", ToString());
    return;
  }
  loading->AddToLoadingQueue([self = engine::Handle<AdManager>(this)] {
    if (self) self->Initialize();
  }, std::string(TYPE_NAME), false);
}

void AdManager::Initialize() {
  AdProviderInterfaceBase* provider = Provider();
  // Logged but not fatal: the rest still starts, so a later rewarded request ends with the
  // try-later message and its failure callback instead of waiting for ever.
  if (!provider) engine::Log::Error("No ad provider: no ad is loaded or shown", ToString());
  AdZone::Add(INTERSTITIAL_ZONE);
  if (provider && provider->HasMultipleInterstitialZones()) AdZone::Add(INTERSTITIAL_VIDEO_ZONE);
  AdZone::Add(BANNER_ZONE);
  rewardedAdZoneStates.clear();
  for (int i = 1; i <= REWARDED_ZONE_COUNT; ++i) {
    std::string zone = REWARDED_ZONE_PREFIX + std::to_string(i);
    // The entry is added before its loop starts, because the loop finds its state by the zone's
    // name.
    rewardedAdZoneStates.emplace_back(zone, RewardedAdZoneState{});
    StartRoutine(RewardedZoneUpkeep(zone));
  }
  const AdConfigBase* config = AdConfigBase::instance.Get();
  interstitialAdInterval = config ? config->GetInterstitialAdInterval() : AdConfigBase::INTERSTITIAL_AD_INTERVAL;
  CallProvider("start", [](AdProviderInterfaceBase& ads) { ads.Init(); });
  StartRoutine(InterstitialLoader());
  StartBannerLoop();
  Listen();
}

void AdManager::Listen() {
  EventManager* bus = EventManager::instance.Get();
  if (!bus) {
    engine::Log::Error("No event bus: no interstitial or banner follows the game", ToString());
    return;
  }
  bus->AddListener<Events::Core::Init>(this, [this] { OnGameSceneStart(); });
  bus->AddListener<Events::Progression::Start>(this, [this] { OnLevelStart(); });
  bus->AddListener<Events::Analytics::RemoteConfigReceived>(this, [this] { OnRemoteConfigReceived(); });
}

AdManager::RewardedAdZoneState* AdManager::FindZone(const std::string& zone) {
  // The pointer leads into rewardedAdZoneStates, which Initialize clears and refills. Routines
  // therefore look the zone up again after a wait instead of keeping the pointer.
  for (auto& [name, state] : rewardedAdZoneStates)
    if (name == zone) return &state;
  return nullptr;
}

// --- Rewarded zones ------------------------------------------------------------------------

engine::Routine AdManager::RewardedZoneUpkeep(std::string zone) {
  for (;;) {
    if (RewardedAdZoneState* state = FindZone(zone)) {
      // A load without an answer in time counts as failed: the zone turns IDLE and is requested
      // again in the same pass. Otherwise a callback that never comes would hold the zone in
      // LOADING for good.
      if (state->state == State::LOADING && Now() - state->loadStartTime > REWARDED_AD_LOAD_REQUEST_TIMEOUT)
        state->state = State::IDLE;
      if (state->state == State::IDLE) LoadRewardedAd(zone);
    }
    co_await engine::WaitRealSeconds{REWARDED_AD_LOAD_TRY_INTERVAL};
  }
}

void AdManager::LoadRewardedAd(const std::string& zone) {
  RewardedAdZoneState* state = FindZone(zone);
  if (!state) return;
  Analytics::OnRewardedAdRequest(GetAdZoneNameCamelCase(zone));
  // Set before the provider is called, so that a callback run from inside that call has the last
  // word; set afterwards, LOADING would overwrite its READY or IDLE.
  state->state = State::LOADING;
  state->loadStartTime = Now();
  // The callbacks hold a handle and test it, since an answer may come after this manager is gone.
  engine::Handle<AdManager> self(this);
  CallProvider("load a rewarded video", [&](AdProviderInterfaceBase& ads) {
    ads.LoadRewardedAd(
        zone,
        [self](const std::string& loaded, AdHandle handle) {
          if (self) self->OnRewardedAdLoaded(loaded, std::move(handle));
        },
        [self](const std::string& failed, AdError error) {
          if (self) self->OnRewardedAdLoadFailed(failed, error);
        });
  });
}

void AdManager::OnRewardedAdLoaded(const std::string& zone, AdHandle handle) {
  RewardedAdZoneState* state = FindZone(zone);
  if (!state) {
    engine::Log::Warning("A rewarded video was loaded for the unknown zone \"" + zone + "\"", ToString());
    return;
  }
  // The current state is not checked, so an answer that comes after the time-out is still used;
  // its handle replaces any held before.
  state->state = State::READY;
  state->loadedAdHandle = std::move(handle);
  Analytics::OnRewardedAdLoad(GetAdZoneNameCamelCase(zone));
}

void AdManager::OnRewardedAdLoadFailed(const std::string& zone, AdError /*error*/) {
  // No retry from here: the upkeep loop finds the zone IDLE at its next pass, which keeps repeated
  // failures spaced by its interval.
  if (RewardedAdZoneState* state = FindZone(zone)) state->state = State::IDLE;
}

// --- Rewarded requests ---------------------------------------------------------------------

void AdManager::ShowRewardedAd(const std::string& zoneName, Action successCallback, Action failureCallback) {
  Analytics::OnRewardedAdStart(GetAdZoneNameCamelCase(zoneName));
  // Shared by the routine and the provider's callbacks, so it lives as long as the last of them,
  // and all see the same ended flag. That flag lets at most one of the two caller's callbacks run,
  // and only once.
  auto request = std::make_shared<RewardedRequest>();
  request->placement = zoneName;
  request->success = std::move(successCallback);
  request->failure = std::move(failureCallback);
  StartRoutine(RunRewardedRequest(std::move(request)));
}

bool AdManager::IsRewardedAdReady() const {
  if (!AreAdsEnabled()) return false;
  const AdProviderInterfaceBase* provider = Provider();
  // The provider may call the wait acceptable with no video loaded, so true does not promise a
  // READY zone; RunRewardedRequest checks for one separately.
  if (provider && provider->IsUserWaitingForRewardedAdOk()) return true;
  for (const auto& [name, state] : rewardedAdZoneStates)
    if (state.state == State::READY) return true;
  return false;
}

std::string AdManager::PickReadyZone() const {
  std::vector<std::string> ready;
  for (const auto& [name, state] : rewardedAdZoneStates)
    if (state.state == State::READY) ready.push_back(name);
  if (ready.empty()) return AD_ZONE_ID_UNDEFINED;
  // Both ends are included: three ready zones draw 0, 1 or 2. The empty list has to return before
  // this, because size() - 1 would wrap round to a huge index.
  std::uniform_int_distribution<size_t> pick(0, ready.size() - 1);
  return ready[pick(ZoneRandom())];
}

engine::Routine AdManager::RunRewardedRequest(std::shared_ptr<RewardedRequest> request) {
  bool waited = false;
  float waitStart = 0;
  // The panels hear of a request only if the player has to wait. Each OnAdRequested is then paired
  // with one OnAdRequestOver, on the time-out and on the way to the video.
  if (!IsRewardedAdReady()) {
    InvokePanelManager("OnAdRequested");
    waited = true;
    waitStart = Now();
  }
  while (!IsRewardedAdReady()) {
    // Readiness is tested before the time-out in each round, so a video that arrives in the very
    // last frame is still shown.
    if (Now() - waitStart >= REWARDED_AD_LOAD_USER_TIMEOUT) {
      OnAdError(AdError::TRY_LATER);
      InvokePanelManager("OnAdRequestOver");
      if (EndRequest(*request, "time-out") && request->failure) request->failure();
      co_return;
    }
    co_await engine::EndOfFrame{};
  }
  if (waited) InvokePanelManager("OnAdRequestOver");

  const std::string zone = PickReadyZone();
  RewardedAdZoneState* state = FindZone(zone);
  if (!state) {
    // The provider let the player wait but nothing is loaded: there is no video to hand over.
    engine::Log::Warning("No rewarded video is loaded for \"" + request->placement + "\"", ToString());
    OnAdError(AdError::TRY_LATER);
    if (EndRequest(*request, "no video") && request->failure) request->failure();
    co_return;
  }
  // The handle is taken and the zone freed before the show call, with no wait since the readiness
  // check. A second request in the same frame thus finds the zone IDLE and cannot show the same
  // video.
  AdHandle handle = std::exchange(state->loadedAdHandle, nullptr);
  state->state = State::IDLE;
  engine::Handle<AdManager> self(this);
  // Builds one provider callback per outcome from a member function. Each keeps the request alive
  // after this routine has ended and does nothing once the manager is gone.
  auto outcome = [self, request](void (AdManager::*handler)(RewardedRequest&)) {
    return [self, request, handler](const std::string& /*placement*/) {
      if (self) (self.Get()->*handler)(*request);
    };
  };
  CallProvider("show a rewarded video", [&](AdProviderInterfaceBase& ads) {
    ads.ShowRewardedAd(request->placement, zone, outcome(&AdManager::OnAdRewardSuccessful),
                       outcome(&AdManager::OnAdRewardFail), outcome(&AdManager::OnAdRewardIncomplete), handle);
  });

  co_await engine::NextFrame{};
  // Until the next interstitial step clears this flag, GetInterstitialAdInterval adds the rewarded
  // extra, counted from the timer restarted here. It is set whatever the outcome of the show call.
  rewardedAdInterstitialDisableActive = true;
  interstitialTimerStart = Now();
  if (EventManager* bus = EventManager::instance.Get()) bus->Call<Events::Monetization::RewardedAdStarted>();

  co_await engine::WaitRealSeconds{REWARDED_AD_RELOAD_DELAY};
  // The upkeep loop may have requested this zone during the delay; only one still IDLE is loaded
  // here, so no second request is sent.
  if (RewardedAdZoneState* shown = FindZone(zone); shown && shown->state == State::IDLE) LoadRewardedAd(zone);
}

bool AdManager::EndRequest(RewardedRequest& request, std::string_view outcome) {
  // The first outcome wins. If the provider reports an early close and then a reward, the failure
  // callback has run and the reward is only logged.
  if (request.ended) {
    engine::Log::Warning("A late " + std::string(outcome) + " of the rewarded video for \"" + request.placement +
                         "\" is dropped: its request already ended");
    return false;
  }
  request.ended = true;
  return true;
}

void AdManager::OnAdRewardSuccessful(RewardedRequest& request) {
  if (!EndRequest(request, "reward")) return;
  Analytics::OnRewardedAdFinish(GetAdZoneNameCamelCase(request.placement));
  if (request.success) request.success();
}

void AdManager::OnAdRewardFail(RewardedRequest& request) {
  if (!EndRequest(request, "failure to show")) return;
  if (request.failure) request.failure();
}

void AdManager::OnAdRewardIncomplete(RewardedRequest& request) {
  if (!EndRequest(request, "early close")) return;
  if (request.failure) request.failure();
  // An early close tells the player what went wrong; OnAdRewardFail leaves that to the failure
  // callback.
  OnAdError(AdError::WATCH_COMPLETELY);
}

// --- Interstitials -------------------------------------------------------------------------

engine::Routine AdManager::InterstitialLoader() {
  // Decided once, as the loop starts: with ads off or a provider that is not aggressive, no
  // interstitial is ever requested by it.
  if (!AreAdsEnabled() || IsLessAggressiveAdsOn()) co_return;
  for (;;) {
    // One interstitial at a time: while one is loaded, on its way or playing, the loop only passes
    // frames. After a request the full interval is waited out even if the load fails at once,
    // which spaces the retries.
    if (interstitialAdReady || interstitialAdLoading || interstitialAdPlaying) {
      co_await engine::NextFrame{};
      continue;
    }
    LoadInterstitialAd(INTERSTITIAL_ZONE);
    co_await engine::WaitRealSeconds{INTERSTITIAL_AD_LOAD_TRY_INTERVAL};
  }
}

void AdManager::LoadInterstitialAd(const std::string& zone) {
  Analytics::OnInterstitialAdRequest();
  interstitialAdReady = false;
  interstitialAdLoading = true;
  engine::Handle<AdManager> self(this);
  CallProvider("load an interstitial", [&](AdProviderInterfaceBase& ads) {
    ads.LoadInterstitialAd(
        zone,
        [self](const std::string& loaded, AdHandle handle) {
          if (self) self->OnInterstitialAdLoaded(loaded, std::move(handle));
        },
        [self](const std::string& failed, AdError error) {
          if (self) self->OnInterstitialAdLoadFailed(failed, error);
        });
  });
}

void AdManager::OnInterstitialAdLoaded(const std::string& zone, AdHandle handle) {
  interstitialAdReady = true;
  interstitialAdLoading = false;
  currentInterstitialAdZone = zone;
  interstitialAdHandle = std::move(handle);
  currentInterstitialAdZoneTryCount = 0;
  Analytics::OnInterstitialAdLoad();
}

void AdManager::OnInterstitialAdLoadFailed(const std::string& /*zone*/, AdError /*error*/) {
  interstitialAdReady = false;
  interstitialAdLoading = false;
  ++currentInterstitialAdZoneTryCount;
}

float AdManager::GetInterstitialAdInterval() const {
  const AdConfigBase* config = AdConfigBase::instance.Get();
  float interval = config ? config->GetInterstitialAdInterval() : AdConfigBase::INTERSTITIAL_AD_INTERVAL;
  // The rewarded extra takes precedence over the extra for the session's first interstitial; the
  // two are never added together.
  if (rewardedAdInterstitialDisableActive) return interval + REWARDED_AD_INTERSTITIAL_DISABLE_EXTRA_DURATION;
  if (sessionInterstitialAdCount == 0) return interval + FIRST_INTERSTITIAL_AD_EXTRA_INTERVAL;
  return interval;
}

bool AdManager::ShouldShowInterstitialAd() const {
  if (!AreAdsEnabled() || IsLessAggressiveAdsOn()) return false;
  MessageManager* messages = MessageManager::instance.Get();
  // LevelManager answers this query. While it says true no interstitial counts as due, which also
  // removes that obstacle for the rating request in OfferManager.
  if (messages && messages->AskBool("IsBonusLevel")) return false;
  const AdConfigBase* config = AdConfigBase::instance.Get();
  int32_t startLevel = config ? config->GetInterstitialAdStartLevel() : AdConfigBase::INTERSTITIAL_AD_START_LEVEL;
  // startedLevel is the common level at the last Start event and is refreshed only there. With the
  // base start level of 0 even a level of 0 passes.
  if (startedLevel < startLevel) return false;
  if (!interstitialAdReady) return false;
  // With the base interval of 0 the session's first interstitial waits out just its extra time;
  // after that any elapsed time is enough, unless a rewarded video has added its own extra.
  return Now() - interstitialTimerStart >= GetInterstitialAdInterval();
}

// Neither this nor the next method asks ShouldShowInterstitialAd, so a caller that wants the
// pacing kept has to ask first.
void AdManager::ShowInterstitialAdBetweenLevels() { StartRoutine(InterstitialShowStep(true)); }
void AdManager::ShowIntersitialAd() { StartRoutine(InterstitialShowStep(false)); }
float AdManager::GetTimeSinceLastInterstitial() const { return Now() - interstitialTimerStart; }

engine::Routine AdManager::InterstitialShowStep(bool leadIn) {
  if (leadIn) co_await engine::WaitRealSeconds{INTERSTITIAL_AD_LEAD_IN};
  Analytics::OnInterstitialAdStart();
  rewardedAdInterstitialDisableActive = false;
  ++sessionInterstitialAdCount;
  // Tested after the lead-in, because another show step may have used up the loaded interstitial
  // during that wait.
  if (!interstitialAdReady) co_return;
  interstitialAdReady = false;
  interstitialAdPlaying = true;
  CallProvider("show an interstitial", [this](AdProviderInterfaceBase& ads) {
    ads.ShowInterstitialAd(currentInterstitialAdZone, interstitialAdHandle);
  });
  // The show call takes no callback, so the interstitial is assumed to play for a fixed time,
  // during which the loader requests no other. The timer restarts at the end, so the interval does
  // not include the playing time.
  co_await engine::WaitRealSeconds{INTERSTITIAL_AD_PLAY_DURATION};
  interstitialAdPlaying = false;
  interstitialTimerStart = Now();
}

// --- Banner --------------------------------------------------------------------------------

bool AdManager::AreAdsEnabled() { return App::AreAdsEnabled(); }
bool AdManager::AreBannerAdsEnabled() { return App::AreBannerAdsEnabled(); }

bool AdManager::IsLessAggressiveAdsOn() const {
  const AdProviderInterfaceBase* provider = Provider();
  return provider && !provider->IsAggressive();
}

bool AdManager::IsLessAggressiveAdsDelayOver() const {
  if (!IsLessAggressiveAdsOn()) return true;
  // Provider() cannot be null here, since IsLessAggressiveAdsOn is true only when there is one.
  // The delay is compared with the real time since the start, not since the last banner.
  return Now() > Provider()->GetNonAggressiveDelay();
}

void AdManager::StartBannerLoop() {
  // One loop at a time: a restart replaces a loop still waiting out its interval.
  StopRoutine(bannerLoop_);
  bannerLoop_ = StartRoutine(UpdateBannerAds());
}

engine::Routine AdManager::UpdateBannerAds() {
  if (!AreAdsEnabled() || !AreBannerAdsEnabled()) co_return;
  for (;;) {
    if (bannerAdVisible) {
      const AdProviderInterfaceBase* provider = Provider();
      // A provider that refreshes its banner by itself needs nothing more, so the loop ends with
      // the banner on screen.
      if (!provider || !provider->RequiresManualBannerRefresh()) co_return;
      for (;;) {
        // Looked up again in each round, as the provider may be gone after a wait; the default
        // interval then takes over.
        const AdProviderInterfaceBase* refreshing = Provider();
        co_await engine::WaitRealSeconds{refreshing ? refreshing->GetManualBannerRefreshInterval()
                                                    : AdProviderInterfaceBase::DEFAULT_MANUAL_BANNER_REFRESH_INTERVAL};
        LoadBannerAd(BANNER_ZONE);
      }
    }
    // Set by UpdateBannerAdVisibility when it hides the banner; the same method starts a new loop
    // when it clears the flag.
    if (overrideHideBannerAd) co_return;
    if (bannerAdLoading) {
      co_await engine::NextFrame{};
      continue;
    }
    if (IsLessAggressiveAdsDelayOver()) LoadBannerAd(BANNER_ZONE);
    co_await engine::WaitRealSeconds{BANNER_AD_LOAD_TRY_INTERVAL};
  }
}

void AdManager::LoadBannerAd(const std::string& zone) {
  // A banner on its way counts as not visible. If the answer is still missing after the retry
  // interval, the loop waits for it frame by frame instead of asking again.
  bannerAdLoading = true;
  bannerAdVisible = false;
  engine::Handle<AdManager> self(this);
  CallProvider("show the banner", [&](AdProviderInterfaceBase& ads) {
    ads.ShowBannerAd(
        zone,
        [self](const std::string& loaded) {
          if (self) self->OnBannerAdLoaded(loaded);
        },
        [self](const std::string& failed, AdError error) {
          if (self) self->OnBannerAdLoadFailed(failed, error);
        });
  });
}

void AdManager::OnBannerAdLoaded(const std::string& /*zone*/) {
  bannerAdLoading = false;
  bannerAdVisible = true;
}

void AdManager::OnBannerAdLoadFailed(const std::string& /*zone*/, AdError /*error*/) {
  bannerAdLoading = false;
  bannerAdVisible = false;
}

void AdManager::HideBannerAd() {
  if (!bannerAdVisible) return;
  CallProvider("hide the banner", [](AdProviderInterfaceBase& ads) { ads.HideBannerAd(BANNER_ZONE); });
  bannerAdVisible = false;
}

void AdManager::UpdateBannerAdVisibility() {
  if (!AreAdsEnabled() || !AreBannerAdsEnabled() || !App::IsCrossPromotionEnabled() ||
      App::GetTargetStore() != AppStore::GOOGLE_PLAY)
    return;
  // An increment of 0 never lets the cross-promotion scene in, so the banner stays.
  int32_t increment = App::GetCrossPromotionLevelIncrement();
  if (increment == 0) return;
  // With an increment of 3 a visible banner is hidden at game-scene starts 3, 6 and 9, and its
  // loop starts again at 4, 7 and 10.
  int32_t remainder = initCount % increment;
  if (bannerAdVisible && remainder == 0) {
    HideBannerAd();
    overrideHideBannerAd = true;
    engine::Log::Message("Hide", ToString());
  } else if (overrideHideBannerAd && remainder != 0) {
    overrideHideBannerAd = false;
    StartBannerLoop();
    engine::Log::Message("Show", ToString());
  }
}

// --- Game flow -----------------------------------------------------------------------------

void AdManager::OnGameSceneStart() {
  ++initCount;
  // A value of -1 means the timer has not started, so the first scene start only starts it. Later
  // ones show an interstitial if one is due and a level was started since the previous scene
  // start, which gameStarted records.
  if (interstitialTimerStart == -1)
    interstitialTimerStart = Now();
  else if (ShouldShowInterstitialAd() && gameStarted)
    StartRoutine(InterstitialShowStep(true));
  UpdateBannerAdVisibility();
  // Cleared after the check above; done earlier, no scene start could ever show an interstitial.
  gameStarted = false;
}

void AdManager::OnLevelStart() {
  gameStarted = true;
  MessageManager* messages = MessageManager::instance.Get();
  startedLevel = messages ? messages->AskInt("CommonLevel") : 0;
}

void AdManager::OnRemoteConfigReceived() {
  if (RemoteConfigManager::GetConfig(KILL_SWITCH_KEY, "0") != KILL_SWITCH_VALUE) return;
  const AdProviderInterfaceBase* provider = Provider();
  // Both sides have to agree: the remote value alone does not quit the game unless a provider is
  // present and has its switch enabled.
  if (!provider || !provider->IsKillSwitchEnabled()) return;
  engine::Log::Message("The remote kill switch quits the game", ToString());
  if (engine::Engine::Exists()) engine::Engine::Get().RequestQuit();
}

// --- Texts ---------------------------------------------------------------------------------

void AdManager::OnAdError(AdError error) {
  // A named local, because the span passed on only points at the text and needs it alive during
  // the call.
  const UiData text = std::string(AdErrorText(error));
  InvokePanelManager("ShowMessage", std::span<const UiData>(&text, 1));
}

std::string AdManager::GetAdZoneNameCamelCase(std::string_view zoneId) {
  std::string camel;
  bool upper = true;
  for (char c : zoneId) {
    // Dashes are dropped and the next character is raised, the rest lowered: "rewarded-video-1"
    // would become "RewardedVideo1".
    if (c == '-') {
      upper = true;
      continue;
    }
    // toupper and tolower are undefined for negative values other than EOF, which a plain char
    // outside ASCII can have, hence the unsigned step.
    auto letter = static_cast<unsigned char>(c);
    camel += static_cast<char>(upper ? std::toupper(letter) : std::tolower(letter));
    upper = false;
  }
  return camel;
}
