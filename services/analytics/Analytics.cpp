/*
 * Turns sender calls into design, error, resource and progression events on AnalyticsService. From
 * its first frame the component does two independent things: it queues StartService as a loading
 * step, and it subscribes to the level events at once through Listen. The service and the current
 * level id are held in statics, so senders and listeners need no component object.
 * installedService_ records which component started the service and so has to take it down in
 * OnDestroy.
 */
#include "services/analytics/Analytics.h"

#include <array>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/platform/AnalyticsFileSink.h"
#include "engine/platform/AnalyticsService.h"
#include "engine/platform/DesktopAnalyticsService.h"
#include "kernel/events/EventManager.h"
#include "kernel/events/ProgressionEvents.h"
#include "kernel/input/Input.h"
#include "kernel/loading/ResourceManager.h"
#include "services/analytics/AnalyticsExtensionsBase.h"

namespace {
using engine::AnalyticsService;

std::string Joined(std::initializer_list<std::string_view> dimensions) {
  std::string id;
  for (std::string_view dimension : dimensions) {
    // The separator depends on the text so far, not on the position: "a", "", "b" gives "a::b",
    // but an empty first dimension leaves no colon, so "", "b" gives "b".
    if (!id.empty()) id += ':';
    id += dimension;
  }
  return id;
}

// Counting events keep the value 1; AddScreenTime passes its seconds instead. A preference "Sound"
// switched on becomes "Preferences:Sound:On" with value 1.
void Design(std::initializer_list<std::string_view> dimensions, float value = 1) {
  AnalyticsService::DesignEvent(Joined(dimensions), value);
}

// The service the component installed; it lives until the component goes.
std::unique_ptr<AnalyticsService>& InstalledService() {
  static std::unique_ptr<AnalyticsService> service;
  return service;
}
}  // namespace

void Analytics::SendCustomEvent(std::string_view dimension1, float value) { Design({dimension1}, value); }
void Analytics::SendCustomEvent(std::string_view dimension1, std::string_view dimension2, float value) {
  Design({dimension1, dimension2}, value);
}
void Analytics::SendCustomEvent(std::string_view dimension1, std::string_view dimension2, std::string_view dimension3,
                                float value) {
  Design({dimension1, dimension2, dimension3}, value);
}
void Analytics::SendCustomEvent(std::string_view dimension1, std::string_view dimension2, std::string_view dimension3,
                                std::string_view dimension4, float value) {
  Design({dimension1, dimension2, dimension3, dimension4}, value);
}

void Analytics::OnButtonPressed(std::string_view name) { Design({"GUI", "Button", name}); }
void Analytics::AddScreenTime(std::string_view name, float seconds) { Design({"GUI", "ScreenTime", name}, seconds); }
void Analytics::OnShare() { Design({"Social", "Share"}); }
void Analytics::OnInstagram() { Design({"Social", "Instagram"}); }
void Analytics::OnPreferenceChange(std::string_view preference, bool state) {
  Design({"Preferences", preference, state ? "On" : "Off"});
}
void Analytics::OnPreferenceChange(std::string_view preference, std::string_view value) {
  Design({"Preferences", preference, value});
}
void Analytics::OnRewardedAdRequest(std::string_view zoneName) {
  Design({"Monetization", "RewardedAd", zoneName, "Request"});
}
void Analytics::OnRewardedAdLoad(std::string_view zoneName) { Design({"Monetization", "RewardedAd", zoneName, "Load"}); }
void Analytics::OnRewardedAdStart(std::string_view zoneName) {
  Design({"Monetization", "RewardedAd", zoneName, "Start"});
}
void Analytics::OnRewardedAdFinish(std::string_view zoneName) {
  Design({"Monetization", "RewardedAd", zoneName, "Finish"});
}
void Analytics::OnInterstitialAdRequest() { Design({"Monetization", "InterstitialAd", "Request"}); }
void Analytics::OnInterstitialAdLoad() { Design({"Monetization", "InterstitialAd", "Load"}); }
void Analytics::OnInterstitialAdStart() { Design({"Monetization", "InterstitialAd", "Start"}); }

void Analytics::OnError(std::string_view message) {
  AnalyticsService::ErrorEvent(engine::ErrorSeverity::Error, message);
}

std::optional<std::string_view> Analytics::GemSourceItemId(GemSource source) {
  static constexpr std::array<std::string_view, 9> ITEM_IDS = {
      "", "LevelReward", "ChallengeReward", "Bonus", "BonusAd", "Ad", "Chest", "Social", "Roulette"};
  auto index = static_cast<int32_t>(source);
  // Checked as a signed number before the cast, so a negative source is refused and does not turn
  // into a huge index.
  if (index < 1 || index >= static_cast<int32_t>(ITEM_IDS.size())) return std::nullopt;
  return ITEM_IDS[static_cast<size_t>(index)];
}

void Analytics::OnEarnGems(int32_t amount, GemSource source) {
  std::optional<std::string_view> itemId = GemSourceItemId(source);
  if (!itemId) {
    engine::Log::Error("No gem source " + std::to_string(static_cast<int32_t>(source)) + ": the gems are not reported");
    return;
  }
  AnalyticsService::ResourceEvent(engine::ResourceFlow::Source, GEM_CURRENCY, static_cast<float>(amount),
                                  GEM_ITEM_TYPE, *itemId);
}

void Analytics::OnSpendGems(int32_t amount, GemSink sink) {
  // A sink other than SKIN is ignored without a log, whereas OnEarnGems logs an unknown source.
  if (sink != GemSink::SKIN) return;
  AnalyticsService::ResourceEvent(engine::ResourceFlow::Sink, GEM_CURRENCY, static_cast<float>(amount), GEM_ITEM_TYPE,
                                  "Skin");
}

void Analytics::SetCustomDimension(int slot, std::string_view value) { AnalyticsService::CustomDimension(slot, value); }

bool Analytics::IsDevelopmentBuildOnDevice() { return Input::IsDevelopmentBuild() && runningOnDevice_; }

// One component per launch: a fresh one starts with no level.
void Analytics::OnCreate() { currentLevelId_.clear(); }

void Analytics::OnFirstFrame() {
  // Leaves before both the service and the listeners are set up, so neither levels nor a desktop
  // service exist for such a build through this component.
  if (IsDevelopmentBuildOnDevice()) return;
  // The queued step holds a handle and not a bare pointer, because the component may be gone when
  // the queue reaches it. Without a queue the level listeners are still added.
  if (ResourceManager* loading = ResourceManager::instance.Get())
    loading->AddToLoadingQueue([self = engine::Handle<Analytics>(this)] {
      if (self) self->StartService();
    }, std::string(TYPE_NAME), true);
  else
    engine::Log::Error("No loading queue: the analytics service is not started", ToString());
  Listen();
}

std::unique_ptr<engine::AnalyticsLineSink> Analytics::MakeSink() {
  // The factory is asked when the service starts, so it has to be set before that loading step
  // runs.
  if (sinkFactory_) return sinkFactory_();
  return std::make_unique<engine::AnalyticsFileSink>(engine::Paths::DataDir() / engine::AnalyticsFileSink::FILE_NAME);
}

void Analytics::StartService() {
  auto& service = InstalledService();
  service = std::make_unique<engine::DesktopAnalyticsService>(MakeSink());
  // AnalyticsService receives a bare pointer; ownership stays with InstalledService, which is why
  // OnDestroy must withdraw it.
  AnalyticsService::SetCurrent(service.get());
  installedService_ = true;
}

void Analytics::OnDestroy() {
  // A component that never reached StartService leaves the shared service alone.
  if (!installedService_) return;
  auto& service = InstalledService();
  // Withdrawn before the reset, or senders would reach a destroyed service. If another service has
  // become current since, it stays in place.
  if (AnalyticsService::Current() == service.get()) AnalyticsService::SetCurrent(nullptr);
  service.reset();  // the file sink writes what is queued
}

void Analytics::Listen() {
  EventManager* bus = EventManager::instance.Get();
  if (!bus) {
    engine::Log::Error("No event bus: levels are not reported to analytics", ToString());
    return;
  }
  bus->AddListener<Events::Progression::Start>(this, [] {
    const AnalyticsExtensionsBase* extensions = AnalyticsExtensionsBase::instance.Get();
    // Read anew at each start and then reused for the win or failure, so both ends of a level
    // carry the same id even if the level number has moved on by then. Without extensions the id
    // is emptied, so the previous level's id is not reported.
    currentLevelId_ = extensions ? extensions->GetCurrentLevelId() : std::string();
    ReportProgression(engine::ProgressionStatus::Start);
  });
  bus->AddListener<Events::Progression::Win>(
      this, [] { ReportProgression(engine::ProgressionStatus::Complete); });
  bus->AddListener<Events::Progression::Fail>(
      this, [] { ReportProgression(engine::ProgressionStatus::Fail); });
}

void Analytics::ReportProgression(engine::ProgressionStatus status) {
  // Reached with an empty id when a win or failure comes without a start, or when no extensions
  // were there at the start. The id is then fetched now and kept for later reports.
  if (currentLevelId_.empty()) {
    const AnalyticsExtensionsBase* extensions = AnalyticsExtensionsBase::instance.Get();
    if (!extensions) {
      engine::Log::Error("No analytics extensions: the level's progress is not reported");
      return;
    }
    currentLevelId_ = extensions->GetCurrentLevelId();
  }
  AnalyticsService::ProgressionEvent(status, currentLevelId_);
}
