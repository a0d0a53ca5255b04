#pragma once
// The no-connection overlay on an object with its "NoInternetCanvas/Elements" group, among an
// event bus and named queries, with tweens, over the shipped assets, and the application's
// store and connection requirement set per test.

#include <memory>

#include "engine/core/Paths.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "kernel/app/App.h"
#include "kernel/events/CoreEvents.h"
#include "kernel/events/EventManager.h"
#include "kernel/messages/MessageManager.h"
#include "services/connectivity/NoInternetOverlay.h"
#include "tests/support/EngineFixture.h"

class OverlayFixture : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    engine::Log::SetStderrEnabled(false);
    previousAssets_ = engine::Paths::AssetDir();
    engine::Paths::SetAssetDir(ASSET_DIR);
    engine::TweenManager::Install(engine());
    events_ = &engine::GameObject::Create("EventManager").AddComponent<EventManager>();
    messages_ = &engine::GameObject::Create("MessageManager").AddComponent<MessageManager>();
    Require(AppStore::GOOGLE_PLAY, true);
  }
  void TearDown() override {
    EngineFixture::TearDown();
    App::SetCurrentConfig(nullptr);
    engine::Paths::SetAssetDir(previousAssets_);
    engine::Log::SetStderrEnabled(true);
  }

  static void Require(AppStore store, bool requireInternetConnection) {
    auto config = std::make_shared<AppConfig>();
    config->targetStore = store;
    config->requireInternetConnection = requireInternetConnection;
    App::SetCurrentConfig(config);
  }

  // Made now; its first frame (and the first check) comes with the next frame.
  NoInternetOverlay& AddOverlay(std::shared_ptr<ProbeClient> client, ConnectivityConfig config = {}) {
    auto& object = engine::GameObject::Create("NoInternetOverlay");
    auto& canvas = engine::GameObject::Create("NoInternetCanvas", &object);
    group_ = &engine::GameObject::Create("Elements", &canvas).AddComponent<engine::CanvasGroup>();
    auto& overlay = object.AddComponent<NoInternetOverlay>();
    overlay.SetConfig(std::move(config));
    overlay.SetProbeClient(std::move(client));
    return overlay;
  }

  void RaiseInit() { events_->Call<Events::Core::Init>(); }
  engine::CanvasGroup& group() { return *group_; }
  MessageManager& messages() { return *messages_; }

 private:
  std::filesystem::path previousAssets_;
  EventManager* events_ = nullptr;
  MessageManager* messages_ = nullptr;
  engine::CanvasGroup* group_ = nullptr;
};
