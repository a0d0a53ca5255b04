// One frame of the run (game logic and physics) on the densest designed level, while a scripted
// finger weaves the ball from side to side; the level starts over after each win or fail, outside
// the timing. Beside it the same without the track's upkeep. Reports the process's peak memory.

#include <benchmark/benchmark.h>

#include <cmath>
#include <fstream>
#include <string>

#include "engine/core/Paths.h"
#include "engine/data/SceneLoader.h"
#include "engine/host/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/RenderComponents.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiComponents.h"
#include "gameplay/level/LevelStream.h"
#include "gameplay/collectibles/CollectibleComponents.h"
#include "gameplay/obstacles/ObstacleComponents.h"
#include "gameplay/palette/PaletteComponents.h"
#include "gameplay/pool/LevelPoolComponents.h"
#include "gameplay/run/GameManager.h"
#include "gameplay/run/RunComponents.h"
#include "gameplay/score/ScoreComponents.h"
#include "gameplay/scenery/SceneryComponents.h"
#include "gameplay/track/EnvironmentController.h"
#include "gameplay/track/LevelGenerator.h"
#include "gameplay/triggers/TriggerComponents.h"
#include "gameplay/worlds/WorldComponents.h"
#include "kernel/events/CoreEvents.h"
#include "kernel/events/EventManager.h"
#include "kernel/input/Input.h"
#include "kernel/messages/MessageManager.h"
#include "kernel/pool/ReusableObject.h"
#include "kernel/time/GameTime.h"
#include "metagame/skins/SkinsManager.h"
#include "tools/levelgen/core/LevelDesigner.h"
#include "ui/framework/FrameworkComponents.h"
#include "ui/game/UiGameComponents.h"

namespace {

using State = gameplay::GameManager::State;

struct Densest {
  std::vector<uint8_t> stream;
  size_t obstacles = 0;
};

Densest DensestLevel() {
  Densest best;
  for (const levelgen::LevelId& id : levelgen::AllLevels()) {
    std::string error;
    auto layout = levelgen::DesignLevel(id, error);
    if (!layout || layout->ObstacleCount() <= best.obstacles) continue;
    best.obstacles = layout->ObstacleCount();
    best.stream = *gameplay::WriteLevelStream(*layout, error);
  }
  return best;
}

double PeakMemoryMegabytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
  return 0;
}

class RunScene {
 public:
  RunScene() : engine_(Options()) {
    engine::Log::SetStderrEnabled(false);
    engine::Paths::SetAssetDir(SOURCE_ASSET_DIR);
    engine::PhysicsWorld::Install(engine_, engine::PhysicsSettings::Load());
    engine::TweenManager::Install(engine_);
    input_ = &engine::InputSystem::Install(engine_);
    RegisterTypes();
    auto& managers = engine::GameObject::Create("Managers");
    managers.AddComponent<EventManager>();
    managers.AddComponent<MessageManager>();
    managers.AddComponent<GameTime>();
    managers.AddComponent<Input>();
    managers.AddComponent<SkinsManager>();
    managers.KeepOnSceneLoad();
    engine_.scenes().SetBuilder(engine::SceneLoader::BuildFromAssets);
    engine_.scenes().LoadScene("GameScene");
    engine_.RunFrames(1);
    level_ = DensestLevel();
    gameplay::LevelGenerator::instance->loadedLevelData = level_.stream;
  }

  // A fresh level, its start delay and the first touch.
  void StartLevel() {
    EventManager::instance->Call<Events::Core::Init>();
    engine_.RunFrames(40);
    Pointer(engine::InputEventType::MouseDown, {200, 300});
    frame_ = 0;
  }
  // One frame with the finger weaving: a little to the side and back every second.
  void PlayFrame() {
    float x = 200 + 40 * std::sin(static_cast<float>(frame_++) * 0.1f);
    input_->Queue({engine::InputEventType::MouseMove, 0, {x, 300}});
    engine_.RunFrames(1);
  }
  bool LevelOver() const {
    State state = gameplay::GameManager::instance->state;
    return state == State::WON || state == State::FAILED;
  }
  size_t obstacles() const { return level_.obstacles; }

 private:
  static engine::EngineOptions Options() {
    engine::EngineOptions options;
    options.headless = true;
    options.virtualFrameTime = 1.0 / 60.0;
    return options;
  }
  static void RegisterTypes() {
    engine::RegisterPhysicsComponents();
    engine::RegisterRenderComponents();
    engine::RegisterUiComponents();
    RegisterUiFrameworkComponents();
    RegisterUiGameComponents();
    ReusableObject::RegisterType<ReusableObject>();
    gameplay::RegisterObstacleComponents();
    gameplay::RegisterTriggerComponents();
    gameplay::RegisterLevelPoolComponents();
    gameplay::RegisterCollectibleComponents();
    gameplay::RegisterRunComponents();
    gameplay::RegisterScoreComponents();
    gameplay::RegisterWorldComponents();
    gameplay::RegisterSceneryComponents();
    gameplay::RegisterPaletteComponents();
  }
  void Pointer(engine::InputEventType type, glm::vec2 position) {
    input_->Queue({type, 0, position});
    engine_.RunFrames(1);
  }

  engine::Engine engine_;
  engine::InputSystem* input_ = nullptr;
  Densest level_;
  int frame_ = 0;
};

// With `upkeep` off the track's culling is stopped after each start, to show what it costs and saves.
void RunFrames(benchmark::State& state, bool upkeep) {
  RunScene scene;
  auto start = [&] {
    scene.StartLevel();
    if (!upkeep) gameplay::EnvironmentController::instance->StopAllRoutines();
  };
  start();
  int64_t frames = 0;
  for (auto _ : state) {
    scene.PlayFrame();
    ++frames;
    if (scene.LevelOver()) {
      state.PauseTiming();
      start();
      state.ResumeTiming();
    }
  }
  state.counters["obstacles"] = static_cast<double>(scene.obstacles());
  state.counters["peakMemoryMB"] = PeakMemoryMegabytes();
}
void RunFrameOnDensestLevel(benchmark::State& state) { RunFrames(state, true); }
void RunFrameOnDensestLevelWithoutUpkeep(benchmark::State& state) { RunFrames(state, false); }
BENCHMARK(RunFrameOnDensestLevel)->Unit(benchmark::kMicrosecond)->MinTime(3.0);
BENCHMARK(RunFrameOnDensestLevelWithoutUpkeep)->Unit(benchmark::kMicrosecond)->MinTime(3.0);

}  // namespace
