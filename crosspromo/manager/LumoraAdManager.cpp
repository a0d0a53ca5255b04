/*
 * Keeps the promotion's saved state and runs each show from the start event to the tap. The first
 * frame queues Init, which registers the listeners, loads the state and, when online, starts the
 * request and the downloads. Each Core::Init event then restarts a chain of two routines:
 * OnInitInternal finds the view and picks an ad, and ShowGameAd prepares and shows it, until
 * Progression::Start stops both. The routines share state_ and passedOver_ with the downloads, so
 * they carry a copy of the chosen ad and look its record up again by id.
 */
#include "crosspromo/manager/LumoraAdManager.h"

#include <filesystem>
#include <system_error>

#include "crosspromo/data/LumoraAdId.h"
#include "crosspromo/manager/LumoraAd.h"
#include "crosspromo/manager/LumoraAnalytics.h"
#include "engine/core/Log.h"
#include "engine/data/ConfigAsset.h"
#include "engine/data/FieldReader.h"
#include "engine/host/Engine.h"
#include "engine/platform/ApplicationIdentity.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "kernel/app/App.h"
#include "kernel/app/Singleton.h"
#include "kernel/events/CoreEvents.h"
#include "kernel/events/EventManager.h"
#include "kernel/events/ProgressionEvents.h"
#include "kernel/loading/ResourceManager.h"
#include "kernel/messages/MessageManager.h"
#include "kernel/save/GameSave.h"
#include "kernel/save/SaveDataReader.h"
#include "kernel/time/GameTime.h"
#include "kernel/utils/QFile.h"
#include "services/ads/AdManager.h"
#include "services/analytics/Analytics.h"
#include "services/sharing/OS.h"

engine::Handle<LumoraAdManager> LumoraAdManager::instance;

namespace {

// The result is relative and serves both the packed and the persistent folder. Callers test the id
// with IsPlainAdId first, so that it cannot lead out of "Lumora".
std::string AdPath(const std::string& adId) { return std::string(LumoraAdManager::AD_FOLDER) + "/" + adId; }

bool IsPlainFile(const std::filesystem::path& path) {
  // With the error code, a missing or unreadable path yields false instead of an exception; a
  // folder yields false too.
  std::error_code error;
  return std::filesystem::is_regular_file(path, error);
}

void SetActive(LumoraAd* view, bool active) {
  if (view) view->gameObject().SetActive(active);
}

}  // namespace

void LumoraAdManager::ReadFields(engine::FieldReader& fields) { fields.Read("config", configPath_); }

void LumoraAdManager::OnCreate() {
  Singleton::SetInstance(this, instance);
  if (std::optional<LumoraConfig> loaded = engine::LoadConfigAsset<LumoraConfig>(configPath_))
    config_ = std::move(*loaded);
  else
    config_.defaultAdData.clear();  // no asset: nothing known before a configuration arrives
}

void LumoraAdManager::OnFirstFrame() {
  isEnabled_ = config_.Enable();
  isOnline_ = config_.Online();
  initCount_ = 0;
  // With the module disabled Init is never queued, so there are no listeners, and OnFrame returns
  // at its first test.
  if (!isEnabled_) return;
  // The queue may reach this step after the component is gone. The handle then tests false, where
  // a captured this would dangle.
  engine::Handle<LumoraAdManager> self(this);
  if (ResourceManager* loading = ResourceManager::instance.Get())
    loading->AddToLoadingQueue([self] { if (self) self->Init(); }, STEP_NAME, false);
}

void LumoraAdManager::Init() {
  if (EventManager* events = EventManager::instance.Get()) {
    events->AddListener<Events::Core::Init>(this, std::function<void()>([this] { OnInit(); }));
    events->AddListener<Events::Progression::Start>(this, std::function<void()>([this] { OnStart(); }));
  }
  // Loading comes before the routines because they read the entity tag, the download address and
  // the list from state_.
  Load();
  initialised_ = true;
  // Offline the listeners are already in place, so ads whose videos are on the device can still be
  // shown.
  if (!isOnline_) return;
  Utils::QFile::PersistentDataExists(std::string(AD_FOLDER) + "/");
  StartRoutine(RefreshData());
  StartRoutine(DownloadAds());
}

void LumoraAdManager::OnFrame() {
  if (!initialised_) return;
  http_.Poll();
  downloadHandlerRemainingTimeForLoop_ -= GameTime::UnscaledDeltaTime();
}

// ---- State file -------------------------------------------------------------------------------

void LumoraAdManager::Load() {
  if (GameSave::Exists(SAVE_FILE_NAME)) {
    GameSave save(GameSave::Type::READ, -1);
    save.Load(SAVE_FILE_NAME);
    const int32_t version = save.GetVersion();
    // Versions 0 and 1 kept another layout; every other version is read as version 2.
    if (version != 0 && version != 1) {
      SaveDataReader reader(save.data());
      reader.ReadInt32();
      LumoraStateRead read = ReadLumoraState(reader);
      for (const std::string& error : read.errors)
        engine::Log::Error(std::string(SAVE_FILE_NAME) + " is damaged (" + error + "); its entity tag is dropped");
      for (const std::string& adId : read.rejectedAdIds)
        Analytics::OnError(std::string("Load\n") + SAVE_FILE_NAME + ": the ad id \"" + PrintableAdId(adId) +
                           "\" is not a plain file name; the ad is dropped");
      // The state is used even when errors were found; they are only logged.
      state_ = std::move(read.state);
      for (LumoraAdData& ad : state_.ads) {
        // Both values describe the device now, not at the last save: the game may have been
        // installed since, or the video removed.
        ad.installed = Utils::OS::IsGameInstalled(ad.gameId);
        ad.adFileExisted = IsAdFileExists(ad.adId);
      }
      return;
    }
  }
  // Reached without a save file or with version 0 or 1; in the latter case the defaults overwrite
  // the old file.
  InitFirstTime();
  Save();
}

void LumoraAdManager::InitFirstTime() {
  state_ = LumoraState{};
  state_.storePath = config_.DefaultStorePath();
  state_.downloadPath = config_.DefaultDownloadPath();
  state_.ads = config_.DefaultAdData();
  for (LumoraAdData& ad : state_.ads) {
    InitStreamingAd(ad.adId);
    ad.clicked = false;
    ad.showCount = 0;
    ad.installed = Utils::OS::IsGameInstalled(ad.gameId);
    ad.adFileExisted = IsAdFileExists(ad.adId);
  }
}

// Each call writes the whole state, so a change to a record is kept only if a Save follows it.
void LumoraAdManager::Save() {
  GameSave save(GameSave::Type::WRITE, SAVE_FILE_VERSION);
  WriteLumoraState(state_, save);
  save.Save(SAVE_FILE_NAME);
}

bool LumoraAdManager::IsAdFileExists(const std::string& adId) {
  if (!IsPlainAdId(adId)) return false;
  return Utils::QFile::StreamingAssetExists(AdPath(adId)) || Utils::QFile::PersistentDataExists(AdPath(adId));
}

void LumoraAdManager::InitStreamingAd(const std::string& id) {
  if (IsPlainAdId(id)) Utils::QFile::CopyFromStreamingToPersistent(AdPath(id), AdPath(id));
}

std::optional<std::string> LumoraAdManager::GetAdFileLocation(const std::string& adId) {
  if (!IsPlainAdId(adId)) return std::nullopt;
  // The order matters: a packed video wins over a persistent copy of the same name.
  for (const std::string& path :
       {Utils::QFile::GetStreamingDataPath(AdPath(adId)), Utils::QFile::GetPersistentDataPath(AdPath(adId))})
    if (IsPlainFile(path)) return path;
  return std::nullopt;
}

// The text goes into the configuration request as "plt", so the service must know these exact
// spellings.
std::string LumoraAdManager::GetPlatform() {
  switch (App::GetTargetStore()) {
    case AppStore::APP_STORE: return "AppStore";
    case AppStore::GOOGLE_PLAY: return "GooglePlay";
    case AppStore::CAFE_BAZAAR: return "CafeBazaar";
    case AppStore::MYKET: return "Myket";
    default: return "Undefined";
  }
}

std::string LumoraAdManager::GetGameId() { return engine::ApplicationIdentity::Current().packageIdentifier; }

std::string LumoraAdManager::GetLumoraUrl() const {
  const AppStore store = App::GetTargetStore();
  return store == AppStore::CAFE_BAZAAR || store == AppStore::MYKET ? config_.configEndpointCafeBazaarMyket
                                                                    : config_.configEndpoint;
}

// The pointer leads into state_.ads and is good only until the list is replaced, so use it before
// the next co_await. It is null when the ad has left the list; of duplicates the first is
// returned.
LumoraAdData* LumoraAdManager::CurrentRecord(std::string_view adId) {
  for (LumoraAdData& ad : state_.ads)
    if (ad.adId == adId) return &ad;
  return nullptr;
}

// ---- Choice and show --------------------------------------------------------------------------

void LumoraAdManager::OnInit() {
  // Counted before the routine starts, so the gate sees 1 at the first start.
  ++initCount_;
  // A restart during a wait must not leave the last start's show running beside the new one.
  StopRoutine(initRoutine_);
  StopRoutine(showRoutine_);
  initRoutine_ = StartRoutine(OnInitInternal());
}

void LumoraAdManager::OnStart() {
  // Both routines must end before the view is hidden, or a show still waiting would bring it up
  // during play.
  StopRoutine(initRoutine_);
  StopRoutine(showRoutine_);
  HideView();
}

void LumoraAdManager::HideView() { SetActive(ad_.Get(), false); }

LumoraAd* LumoraAdManager::FindView() const {
  for (engine::Scene* scene : engine::Engine::Get().scenes().LoadedScenes())
    for (const auto& root : scene->roots()) {
      engine::GameObject* canvas = root->name() == "Canvas" ? root.get() : root->FindInDescendants("Canvas", true);
      if (!canvas) continue;
      if (LumoraAd* view = canvas->GetComponentInChildren<LumoraAd>(true)) return view;
    }
  return nullptr;
}

bool LumoraAdManager::IsGatePassed() const {
  if (!App::IsCrossPromotionEnabled()) return false;
  // Only Google Play with banner ads enabled is thinned out; every other case passes here.
  if (App::GetTargetStore() != AppStore::GOOGLE_PLAY || !App::AreBannerAdsEnabled()) return true;
  // The starts at which the banner steps aside; an increment of 0 lets none through.
  const int32_t increment = App::GetCrossPromotionLevelIncrement();
  // With an increment of 3 the starts 3, 6 and 9 pass. Testing for 0 first also keeps the
  // remainder from dividing by zero.
  return increment != 0 && initCount_ % increment == 0;
}

int32_t LumoraAdManager::GetNextAdForShow() { return NextAdForShow(state_.ads, GetGameId(), passedOver_); }

engine::Routine LumoraAdManager::OnInitInternal() {
  // The handle turns false when its view is destroyed, so a newly loaded scene is searched again,
  // once a frame until a view appears.
  while (!ad_) {
    co_await engine::NextFrame{};
    ad_ = engine::Handle<LumoraAd>(FindView());
  }
  // Hidden before the gate, so a view left from the last start vanishes even when no ad follows.
  HideView();
  if (!IsGatePassed()) co_return;
  timePassedFromInit_ = 0;
  int32_t index = GetNextAdForShow();
  while (index < 0) {
    // Waiting makes sense only while a download may still deliver a video; otherwise this start
    // goes without an ad.
    if (!isDownloadHandlerActive_) co_return;
    co_await engine::WaitRealSeconds{CHECK_ADS_EXIST_INTERVAL};
    // This time counts towards AD_DELAY: after one turn 0.2 s have passed and 0.05 s remain, after
    // two turns nothing remains.
    timePassedFromInit_ += CHECK_ADS_EXIST_INTERVAL;
    index = GetNextAdForShow();
  }
  // A copy, because the list may be replaced during the waits that follow.
  const LumoraAdData chosen = state_.ads[static_cast<size_t>(index)];
  for (;;) {
    // Fetched anew each frame, as the manager may come or go; without one there is nothing to wait
    // for.
    AdManager* ads = AdManager::instance.Get();
    if (!ads || ads->IsLessAggressiveAdsDelayOver()) break;
    co_await engine::NextFrame{};
  }
  showRoutine_ = StartRoutine(ShowGameAd(chosen));
}

// The ad is taken by value: the routine outlives its caller's local variable, and a reference
// would dangle after the first wait.
engine::Routine LumoraAdManager::ShowGameAd(LumoraAdData lumoraAdData) {
  LumoraAd* view = ad_.Get();
  if (!view) co_return;
  std::string error;
  // No other ad is tried in this start; the next one chooses without this ad.
  if (!view->Init(lumoraAdData, error)) {
    PassOver(lumoraAdData, error);
    co_return;
  }
  // Sent before the waits below, so a "Ready" without an "Impression" is normal when play starts
  // early.
  LumoraAnalytics::OnLumoraAdReady(lumoraAdData.gameId, lumoraAdData.adId);
  co_await engine::NextFrame{};
  for (;;) {
    MessageManager* messages = MessageManager::instance.Get();
    if (!messages || !messages->AskBool("IsRoadMapVisible")) break;
    co_await engine::NextFrame{};
  }
  while (timePassedFromInit_ < AD_DELAY) {
    timePassedFromInit_ += GameTime::UnscaledDeltaTime();
    co_await engine::EndOfFrame{};
  }
  // Without a record the ad is still shown from the copy, and only the count is lost.
  if (LumoraAdData* record = CurrentRecord(lumoraAdData.adId)) {
    ++record->showCount;
    Save();
  }
  if (!ad_) co_return;
  SetActive(ad_.Get(), true);
  ad_->Show();
}

void LumoraAdManager::ShowAd() {
  if (isEnabled_ && ad_) ad_->SetAlpha(1);
}

void LumoraAdManager::HideAd() {
  if (isEnabled_ && ad_) ad_->SetAlpha(0);
}

void LumoraAdManager::OnImpression(const LumoraAdData& lumoraAdData) {
  LumoraAnalytics::OnLumoraAdImpression(lumoraAdData.gameId, lumoraAdData.adId);
}

void LumoraAdManager::OnClick(const LumoraAdData& lumoraAdData) {
  if (LumoraAdData* record = CurrentRecord(lumoraAdData.adId)) {
    record->clicked = true;
    // Saved before the store page opens, since the player leaves the app there and may not come
    // back.
    Save();
  }
  LumoraAnalytics::OnLumoraAdClick(lumoraAdData.gameId, lumoraAdData.adId);
  HideView();
  Utils::OS::OpenStorePage(lumoraAdData.gameStoreSuffix);
}

void LumoraAdManager::OnVideoFailed(const LumoraAdData& lumoraAdData, const std::string& reason) {
  // Stopped first, or a show still waiting would activate the view again after PassOver has hidden
  // it.
  StopRoutine(showRoutine_);
  PassOver(lumoraAdData, reason);
}

void LumoraAdManager::PassOver(const LumoraAdData& lumoraAdData, const std::string& reason) {
  Analytics::OnError("ShowGameAd\n" + PrintableAdId(lumoraAdData.adId) + ": " + reason);
  // The set is not part of state_, so the ad is back in the choice at the next run.
  passedOver_.insert(lumoraAdData.adId);
  HideView();
}
