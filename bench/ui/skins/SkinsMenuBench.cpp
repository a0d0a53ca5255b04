// The skins screen with the shipped packs (two of 18 skins and their models) under a canvas of the
// reference size: the build the first game-scene start runs, and one frame of logic with the
// screen open (cells turning, glows and outlines, the page indicator), alone and with the layout
// pass that drawing adds. The frame benchmark reports the scene objects that opening created.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <vector>

#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/data/ConfigAsset.h"
#include "engine/data/Prefab.h"
#include "engine/host/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderComponents.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/UiComponents.h"
#include "engine/ui/UiSystem.h"
#include "engine/window/Screen.h"
#include "kernel/events/EventManager.h"
#include "kernel/messages/MessageManager.h"
#include "kernel/time/GameTime.h"
#include "metagame/skins/SkinsComponents.h"
#include "metagame/skins/SkinsManager.h"
#include "metagame/skins/SkinsMenu.h"
#include "progression/gems/GemManager.h"
#include "ui/framework/FrameworkComponents.h"
#include "ui/framework/panels/Ui.h"

namespace {

constexpr float WIDTH = 576, HEIGHT = 1280;

void CollectObjects(engine::GameObject& object, std::vector<engine::Handle<engine::GameObject>>& into) {
  into.emplace_back(&object);
  for (const auto& child : object.children()) CollectObjects(*child, into);
}

class SkinsScene {
 public:
  SkinsScene() : engine_(Options()) {
    engine::Log::SetStderrEnabled(false);
    engine::Paths::SetAssetDir(SOURCE_ASSET_DIR);
    dataDir_ = std::filesystem::temp_directory_path() / ("tumbleball-skins-bench-" + std::to_string(::getpid()));
    engine::Paths::SetDataDir(dataDir_);
    engine::TweenManager::Install(engine_);
    engine::Screen::SetSize(static_cast<int>(WIDTH), static_cast<int>(HEIGHT));
    engine::UiSystem::Get().SetScreenSizeOverride(glm::vec2(WIDTH, HEIGHT));
    engine::RegisterRenderComponents();
    engine::RegisterUiComponents();
    RegisterUiFrameworkComponents();
    RegisterSkinsComponents();
    auto& managers = engine::GameObject::Create("Managers");
    managers.KeepOnSceneLoad();
    managers.AddComponent<EventManager>();
    auto& queries = managers.AddComponent<MessageManager>();
    managers.AddComponent<GameTime>();
    managers.AddComponent<GemManager>().gemCount = 1000;
    // The chest room's range, as the game's chest room names it: the second pages.
    queries.Listen("ChestRoomSkinsPageIndex", []() -> int32_t { return 1; });
    queries.Listen("ChestRoomSkinsPageCount", []() -> int32_t { return 1; });
    queries.Listen("KeyCount", []() -> int32_t { return 1; });
    auto& skins = managers.AddComponent<SkinsManager>();
    skins.config = *engine::LoadConfigAsset<SkinsConfig>("config/SkinsConfig.json");
    skins.Init();
    auto& camera = engine::GameObject::Create("UICamera");
    camera.transform().SetLocalPosition({0, 0, -100});
    auto& uiCamera = camera.AddComponent<engine::Camera>();
    uiCamera.projection = engine::CameraProjection::Orthographic;
    canvas_ = &engine::GameObject::Create("Canvas");
    auto& canvas = canvas_->AddComponent<engine::Canvas>();
    canvas.renderMode = engine::CanvasRenderMode::ScreenSpaceCamera;
    canvas.worldCamera = &uiCamera;
    canvas_->AddComponent<engine::CanvasScaler>();
    engine_.RunFrames(1);
  }
  ~SkinsScene() { std::filesystem::remove_all(dataDir_); }

  // A screen as the game scene's load leaves it: placed and a frame old, not built.
  SkinsMenu& NewScreen() {
    engine::GameObject* object = engine::Prefab::Load("prefabs/ui/skins/SkinsMenu.json")->Instantiate(canvas_);
    Ui::MakeInvisible(object->GetComponent<SkinsMenu>()->group());
    engine::UiSystem::Get().UpdateLayout();
    engine_.RunFrames(1);
    return *object->GetComponent<SkinsMenu>();
  }
  void Open(SkinsMenu& menu) {
    Ui::Show(menu.group());
    menu.OnShow();
  }
  void Frame(bool layout) {
    if (layout) engine::UiSystem::Get().UpdateLayout();
    engine_.RunFrames(1);
  }
  std::vector<engine::Handle<engine::GameObject>> Objects() {
    std::vector<engine::Handle<engine::GameObject>> objects;
    for (engine::Scene* scene : engine_.scenes().LoadedScenes())
      for (const auto& root : scene->roots()) CollectObjects(*root, objects);
    return objects;
  }

 private:
  static engine::EngineOptions Options() {
    engine::EngineOptions options;
    options.headless = true;
    options.virtualFrameTime = 1.0 / 60.0;
    return options;
  }

  engine::Engine engine_;
  std::filesystem::path dataDir_;
  engine::GameObject* canvas_ = nullptr;
};

void BuildAtFirstInit(benchmark::State& state) {
  SkinsScene scene;
  double firstMs = -1;
  for (auto _ : state) {
    state.PauseTiming();
    SkinsMenu& menu = scene.NewScreen();
    auto start = std::chrono::steady_clock::now();
    state.ResumeTiming();
    menu.Populate();
    state.PauseTiming();
    // The first build also loads the templates and models, as the game's first start does.
    if (firstMs < 0) firstMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    engine::GameObject::DestroyImmediate(&menu.gameObject());
    state.ResumeTiming();
  }
  state.counters["firstBuildMs"] = firstMs;
}
BENCHMARK(BuildAtFirstInit)->Unit(benchmark::kMillisecond);

void FrameWithScreenOpen(benchmark::State& state, bool layout) {
  SkinsScene scene;
  SkinsMenu& menu = scene.NewScreen();
  menu.Populate();
  scene.Frame(true);
  std::vector<engine::Handle<engine::GameObject>> before = scene.Objects();
  scene.Open(menu);
  for (int frame = 0; frame < 60; ++frame) scene.Frame(true);  // the slide and the pop-ins
  // Objects there now that were not there before the opening.
  auto kept = std::count_if(before.begin(), before.end(), [](const auto& object) { return object.Get() != nullptr; });
  state.counters["objectsCreatedByOpening"] = static_cast<double>(scene.Objects().size()) - static_cast<double>(kept);
  for (auto _ : state) scene.Frame(layout);
}
void FrameLogicWithScreenOpen(benchmark::State& state) { FrameWithScreenOpen(state, false); }
void FrameLogicAndLayoutWithScreenOpen(benchmark::State& state) { FrameWithScreenOpen(state, true); }
BENCHMARK(FrameLogicWithScreenOpen)->Unit(benchmark::kMicrosecond)->MinTime(2.0);
BENCHMARK(FrameLogicAndLayoutWithScreenOpen)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace
