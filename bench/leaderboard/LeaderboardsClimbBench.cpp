// The steepest frame of the panel's longest climb, from no points to #1 at the shipped
// configuration: the frame in which the list scrolls past the most rivals, each row it reuses
// taking the next rival. Measured over the shipped layout and the real manager.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/data/Prefab.h"
#include "engine/host/Engine.h"
#include "engine/render/RenderComponents.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/UiComponents.h"
#include "engine/ui/UiSystem.h"
#include "kernel/events/EventManager.h"
#include "kernel/loading/ResourceManager.h"
#include "kernel/save/GameSaveManager.h"
#include "leaderboard/manager/LeaderboardsManager.h"
#include "leaderboard/panel/Leaderboards.h"
#include "leaderboard/panel/LeaderboardsPanelComponents.h"
#include "ui/framework/FrameworkComponents.h"
#include "ui/game/UiGameComponents.h"
#include "ui/game/common/CommonUi.h"

namespace {

constexpr int32_t ABOVE_RANK_ONE = 700000;  // rank 1 scores 697,356 at the shipped configuration

class ClimbScene {
 public:
  ClimbScene() : dataDir_(std::filesystem::temp_directory_path() / ("tumbleball-climb-bench-" + std::to_string(::getpid()))) {
    engine::Log::SetStderrEnabled(false);
    engine::Paths::SetDataDir(dataDir_);
    engine::Paths::SetAssetDir(SOURCE_ASSET_DIR);
    engine_ = std::make_unique<engine::Engine>(engine::EngineOptions{true, 1.0 / 60});
    engine::TweenManager::Install(*engine_);
    engine::RegisterRenderComponents();
    engine::RegisterUiComponents();
    RegisterUiFrameworkComponents();
    RegisterUiGameComponents();
    RegisterLeaderboardsPanelComponents();
    engine::UiSystem::Get().SetScreenSizeOverride(glm::vec2(576, 1280));
    auto& managers = engine::GameObject::Create("Managers");
    managers.AddComponent<EventManager>();
    managers.AddComponent<ResourceManager>();
    managers.AddComponent<Internal::GameSaveManager>();
    managers.AddComponent<CommonUi>();
    manager_ = &managers.AddComponent<LeaderboardsManager>();
    engine_->RunFrames(1);
    ResourceManager::instance->ProcessLoadingQueue();
    for (int frame = 0; frame < 40 && !ResourceManager::instance->IsLoadingDone(); ++frame) engine_->RunFrames(1);

    auto& canvas = engine::GameObject::Create("Canvas");
    canvas.AddComponent<engine::Canvas>();
    canvas.AddComponent<engine::CanvasScaler>();
    engine::GameObject* root = engine::Prefab::Load("prefabs/ui/Leaderboards.json")->Instantiate(&canvas);
    root->SetActive(true);
    panel_ = root->GetComponent<Leaderboards>();
    Frame();
  }
  ~ClimbScene() {
    engine_.reset();
    std::filesystem::remove_all(dataDir_);
  }

  // Shows a climb from 0 to past rank 1 and plays it to its end; the time of the frame that
  // scrolled the farthest.
  double SteepestFrameSeconds() {
    manager_->playerPreviousScore = 0;
    manager_->playerCurrentScore = ABOVE_RANK_ONE;
    panel_->Init();
    double steepest = 0;
    float farthest = 0;
    int frames = static_cast<int>((1 + Leaderboards::MOVEMENT_DURATION) * 60) + 30;
    for (int frame = 0; frame < frames; ++frame) {
      float before = panel_->rows()->anchoredPosition.y;
      auto start = std::chrono::steady_clock::now();
      Frame();
      double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      float moved = std::abs(panel_->rows()->anchoredPosition.y - before);
      if (moved > farthest) {
        farthest = moved;
        steepest = seconds;
      }
    }
    ranksInFrame_ = farthest / Leaderboards::MOVEMENT_PER_RANK;
    return steepest;
  }
  double ranksInFrame() const { return ranksInFrame_; }

 private:
  // A frame with the interface laid out at its end, as drawing does in the game.
  void Frame() {
    engine_->RunFrames(1);
    engine::UiSystem::Get().UpdateLayout();
  }

  std::filesystem::path dataDir_;
  std::unique_ptr<engine::Engine> engine_;
  LeaderboardsManager* manager_ = nullptr;
  Leaderboards* panel_ = nullptr;
  double ranksInFrame_ = 0;
};

void BM_SteepestFrameOfAClimbToFirst(benchmark::State& state) {
  ClimbScene scene;
  for (auto _ : state) state.SetIterationTime(scene.SteepestFrameSeconds());
  state.counters["ranksInFrame"] = scene.ranksInFrame();
}
BENCHMARK(BM_SteepestFrameOfAClimbToFirst)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
