/*
 * Plays whole starts of the game in a test. SetUp() installs the recorders and default settings; a
 * test then changes config_ or calls SetApp() before Start(), which builds the managers, hands
 * config_ over and runs the loading steps. Restart() saves, destroys the objects and starts again
 * over the same save folder, while the recorders keep what they gathered before. Time moves only
 * as frames are run, through RunFrames() or RunUntil().
 */
#pragma once
// The cross-promotion's manager among the kernel managers it needs, over the shipped assets (the
// ad view's prefab and the packed videos), with the save folder in a scratch folder, analytics
// and store links recorded, and the application's settings set per test.

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "crosspromo/manager/LumoraAd.h"
#include "crosspromo/manager/LumoraAdManager.h"
#include "crosspromo/manager/LumoraComponents.h"
#include "engine/data/Prefab.h"
#include "engine/platform/AnalyticsService.h"
#include "engine/platform/UrlOpener.h"
#include "engine/ui/UiComponents.h"
#include "engine/video/VideoComponents.h"
#include "kernel/app/App.h"
#include "kernel/events/CoreEvents.h"
#include "kernel/events/EventManager.h"
#include "kernel/events/ProgressionEvents.h"
#include "kernel/loading/ResourceManager.h"
#include "kernel/messages/MessageManager.h"
#include "tests/kernel/save/SaveFixture.h"

// Design and error events as the analytics service gets them.
class RecordingAnalytics : public engine::AnalyticsService {
 public:
  // Copies the id, since the view need not outlive the call; the event's value is not kept.
  void SendDesignEvent(std::string_view id, float) override { designs.emplace_back(id); }
  void SendProgressionEvent(engine::ProgressionStatus, std::string_view) override {}
  void SendResourceEvent(engine::ResourceFlow, std::string_view, float, std::string_view, std::string_view) override {}
  void SendErrorEvent(engine::ErrorSeverity, std::string_view message) override { errors.emplace_back(message); }
  void SetCustomDimension(int, std::string_view) override {}

  std::vector<std::string> designs;
  std::vector<std::string> errors;
};

inline LumoraAdData PromotedAd(std::string adId, std::string game, int32_t probability) {
  LumoraAdData ad;
  ad.adId = std::move(adId);
  ad.gameId = "com.example." + game;
  ad.gameName = "Game " + game;
  ad.gameStoreSuffix = ad.gameId;
  ad.probability = probability;
  return ad;
}

class LumoraFixture : public SaveFixture {
 protected:
  void SetUp() override {
    SaveFixture::SetUp();
    previousAssets_ = engine::Paths::AssetDir();
    engine::Paths::SetAssetDir(ASSET_DIR);
    engine::RegisterUiComponents();
    engine::RegisterVideoComponents();
    RegisterLumoraComponents();
    engine::AnalyticsService::SetCurrent(&analytics_);
    engine::UrlOpener::SetCurrent(&opener_);
    config_.configEndpoint.clear();
    config_.defaultAdData = {PromotedAd("harbour-hop.mp4", "harbour", 5)};
  }
  // The base is torn down first, while the recorders and settings are still installed. They are
  // then taken out, because the services would otherwise point at members that die with this
  // fixture.
  void TearDown() override {
    SaveFixture::TearDown();
    engine::AnalyticsService::SetCurrent(nullptr);
    engine::UrlOpener::SetCurrent(nullptr);
    App::SetCurrentConfig(nullptr);
    engine::Paths::SetAssetDir(previousAssets_);
  }

  void SetApp(AppStore store, bool bannerAds, int32_t increment) {
    auto app = std::make_shared<AppConfig>();
    app->targetStore = store;
    app->bannerAds = bannerAds;
    app->crossPromotionLevelIncrement = increment;
    App::SetCurrentConfig(app);
  }

  // A start of the game: the managers, their loading steps, and (with `view`) the ad view under
  // a "Canvas".
  void Start(bool view = true) {
    kept_ = &engine::GameObject::Create("Managers");
    kept_->KeepOnSceneLoad();
    events_ = &kept_->AddComponent<EventManager>();
    messages_ = &kept_->AddComponent<MessageManager>();
    kept_->AddComponent<ResourceManager>();
    saves_ = &kept_->AddComponent<Internal::GameSaveManager>();
    manager_ = &kept_->AddComponent<LumoraAdManager>();
    // Set before the first frame and before the loading queue runs, so the manager's loading steps
    // already find these settings.
    manager_->SetConfig(config_);
    if (view) AddView();
    RunFrames(1);
    ResourceManager::instance->ProcessLoadingQueue();
    // Gives up after 40 frames, so a loading step that never ends fails the test instead of
    // hanging it. A failed ASSERT leaves only this function; the test's own body goes on.
    for (int frame = 0; frame < 40 && !ResourceManager::instance->IsLoadingDone(); ++frame) RunFrames(1);
    ASSERT_TRUE(ResourceManager::instance->IsLoadingDone());
  }
  void AddView() {
    auto prefab = engine::Prefab::Load("prefabs/ui/LumoraAd.json");
    ASSERT_TRUE(prefab);
    canvas_ = &engine::GameObject::Create("UiManager");
    // The view hangs below "Canvas", which hangs below canvas_, so destroying canvas_ takes the
    // view along.
    auto& canvas = engine::GameObject::Create("Canvas", canvas_);
    view_ = prefab->Instantiate(&canvas)->GetComponent<LumoraAd>();
    ASSERT_TRUE(view_);
  }
  // Pending writes are flushed before the managers go, since the next start can read only what
  // reached the disk. The new start has a view even if the last one had none.
  void Restart() {
    saves_->FlushNow();
    engine::GameObject::DestroyImmediate(kept_);
    if (canvas_) engine::GameObject::DestroyImmediate(canvas_);
    canvas_ = nullptr;
    view_ = nullptr;
    Start();
  }

  void Init() { events_->Call<Events::Core::Init>(); }
  void PlayStarts() { events_->Call<Events::Progression::Start>(); }
  bool ViewShown() const { return view_ && view_->gameObject().activeSelf(); }

  // Frames until `done` holds, sleeping a little between them so a server thread can answer.
  bool RunUntil(const std::function<bool()>& done, int maxFrames = 3000) {
    for (int frame = 0; frame < maxFrames; ++frame) {
      // Checked before each frame, so a condition that already holds costs no frame. With the
      // default limit the sleeps alone give a server at least 3000 x 0.3 ms = 0.9 s of real time.
      if (done()) return true;
      RunFrames(1);
      std::this_thread::sleep_for(std::chrono::microseconds(300));
    }
    return done();
  }

  // Reads what is on the disk, not the manager's memory: flushes first, then skips the version
  // number, which the state's reader does not expect.
  LumoraState Stored() {
    saves_->FlushNow();
    Bytes bytes = FileBytes(LumoraAdManager::SAVE_FILE_NAME);
    SaveDataReader reader(bytes);
    reader.ReadInt32();
    return ReadLumoraState(reader).state;
  }
  static std::filesystem::path Persistent(const std::string& adId) {
    return engine::Paths::DataDir() / LumoraAdManager::AD_FOLDER / adId;
  }

  LumoraConfig config_;
  RecordingAnalytics analytics_;
  engine::RecordingUrlOpener opener_;
  // Not owned here, and replaced by each Start(): a pointer a test took before Restart() must not
  // be used after it.
  engine::GameObject* kept_ = nullptr;
  engine::GameObject* canvas_ = nullptr;
  EventManager* events_ = nullptr;
  MessageManager* messages_ = nullptr;
  Internal::GameSaveManager* saves_ = nullptr;
  LumoraAdManager* manager_ = nullptr;
  LumoraAd* view_ = nullptr;

 private:
  std::filesystem::path previousAssets_;
};
