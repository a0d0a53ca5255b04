// Frames of the run on the densest designed level with everything the run does live (the
// track's upkeep, knocks, praise, fever, gems), while a scripted finger weaves the ball from side
// to side: a window of frames at the level's start, middle and end, each beside the same without
// the upkeep. The CPU figures are game logic and physics; the draw figures render the same frames
// off screen and count draw calls and the items drawn and culled (their time is mostly the
// software rasteriser's). Heap allocations are counted per frame. Each obstacle of the level is
// made knockable here, so the weaving ball rolls through to the finish instead of failing
// partway: the knocks only make frames dearer.

#include <benchmark/benchmark.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <new>
#include <string>

#include "app/host/ComponentTypes.h"
#include "engine/core/Paths.h"
#include "engine/data/Prefab.h"
#include "engine/data/SceneLoader.h"
#include "engine/host/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/window/Window.h"
#include "gameplay/ball/BallController.h"
#include "gameplay/level/LevelStream.h"
#include "gameplay/run/GameManager.h"
#include "gameplay/score/ScoreGroup.h"
#include "gameplay/track/EnvironmentController.h"
#include "gameplay/track/EnvironmentObject.h"
#include "gameplay/track/LevelGenerator.h"
#include "kernel/events/CoreEvents.h"
#include "kernel/events/EventManager.h"
#include "kernel/events/GameEvents.h"
#include "kernel/input/Input.h"
#include "kernel/messages/MessageManager.h"
#include "kernel/time/GameTime.h"
#include "metagame/skins/SkinsManager.h"
#include "progression/score/ScoreManager.h"
#include "tools/levelgen/core/LevelDesigner.h"

namespace {
std::atomic<long> allocations{0};
}

// The counting operator new below hands out malloc memory; GCC cannot see that the matching
// deletes free it the same way once both are inlined.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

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
    for (auto& group : layout->groups) group.typeByte &= 0x7F;  // the colour bit: all knockable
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
  static engine::EngineOptions Options() {
    engine::EngineOptions options;
    options.headless = true;
    options.virtualFrameTime = 1.0 / 60.0;
    return options;
  }

  // With `draw`, an off-screen window and the renderer draw every frame; nothing when there is no GL.
  explicit RunScene(bool draw) : engine_(Options()) {
    engine::Log::SetStderrEnabled(false);
    engine::Paths::SetAssetDir(SOURCE_ASSET_DIR);
    if (draw) {
      engine::WindowSettings settings;
      settings.offscreen = true;
      window_ = engine::Window::Open(settings);
      renderer_ = window_ ? engine::Renderer::Install(engine_) : nullptr;
    }
    engine::PhysicsWorld::Install(engine_, engine::PhysicsSettings::Load());
    engine::TweenManager::Install(engine_);
    input_ = &engine::InputSystem::Install(engine_);
    RegisterComponentTypes();  // every type the game scene may name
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
  // How far along the track the ball is, 0 at the start and 1 at the finish.
  float BallShare() const {
    auto* track = gameplay::EnvironmentController::instance.Get();
    engine::GameObject* environment = gameplay::FindEnvironmentObject();
    auto* ball = environment ? environment->GetComponentInChildren<gameplay::BallController>(true) : nullptr;
    float length = track ? track->currentLevelTrackLength : 0;
    return ball && length > 0 ? ball->transform().position().z / length : 0;
  }
  // Plays on until the ball is `share` of the way along; false when the level ends first.
  bool PlayTo(float share) {
    while (BallShare() < share)
      if (PlayFrame(), LevelOver()) return false;
    return true;
  }
  size_t obstacles() const { return level_.obstacles; }
  const engine::Renderer* renderer() const { return renderer_; }

 private:
  void Pointer(engine::InputEventType type, glm::vec2 position) {
    input_->Queue({type, 0, position});
    engine_.RunFrames(1);
  }

  engine::Engine engine_;
  std::unique_ptr<engine::Window> window_;
  engine::Renderer* renderer_ = nullptr;
  engine::InputSystem* input_ = nullptr;
  Densest level_;
  int frame_ = 0;
};

// Where along the level a window of frames starts.
struct Stage {
  const char* name;
  float share;
};
constexpr Stage STAGES[] = {{"start", 0}, {"middle", 0.45f}, {"end", 0.8f}};
// Three seconds of play: long enough to average, short enough to stay before the finish.
constexpr int64_t WINDOW_FRAMES = 180;

// A window of frames from the stage's point of the level; with `upkeep` off the track's culling is
// stopped at the start, to show what it costs and saves.
void RunFrames(benchmark::State& state, const Stage& stage, bool upkeep, bool draw) {
  RunScene scene(draw);
  if (draw && !scene.renderer()) {
    state.SkipWithError("no GL context");
    return;
  }
  scene.StartLevel();
  if (!upkeep) gameplay::EnvironmentController::instance->StopAllRoutines();
  if (!scene.PlayTo(stage.share)) {
    state.SkipWithError("the level ended before the stage");
    return;
  }
  long allocationsBefore = allocations.load();
  for (auto _ : state) scene.PlayFrame();
  state.counters["allocations_per_frame"] =
      static_cast<double>(allocations.load() - allocationsBefore) / static_cast<double>(state.iterations());
  state.counters["share_at_end"] = scene.BallShare();
  state.counters["level_over"] = scene.LevelOver();
  state.counters["obstacles"] = static_cast<double>(scene.obstacles());
  if (const engine::Renderer* renderer = scene.renderer()) {
    state.counters["draw_calls"] = renderer->lastFrameStats().drawCalls;
    state.counters["items_drawn"] = renderer->lastFrameStats().itemsDrawn;
    state.counters["items_culled"] = renderer->lastFrameStats().itemsCulled;
  }
  state.counters["peakMemoryMB"] = PeakMemoryMegabytes();
}

// The praise judge alone, with knocks coming in too slowly to earn praise: each frame appends,
// expires and weighs the records of the last second. Beside it the same frames with the panel
// switched off, so the difference is the judge's own.
void JudgeFrames(benchmark::State& state, bool judging) {
  engine::Engine engine(RunScene::Options());
  engine::Log::SetStderrEnabled(false);
  engine::Paths::SetAssetDir(SOURCE_ASSET_DIR);
  engine::TweenManager::Install(engine);
  RegisterComponentTypes();
  auto& managers = engine::GameObject::Create("Managers");
  managers.AddComponent<EventManager>();
  managers.AddComponent<MessageManager>();
  managers.AddComponent<GameTime>();
  managers.AddComponent<ScoreManager>();
  engine::GameObject::Create("GameManager").AddComponent<gameplay::GameManager>();
  auto prefab = engine::Prefab::Load("prefabs/ui/ScoreGroup.json");
  engine::GameObject* panel = prefab ? prefab->Instantiate(&engine::GameObject::Create("Canvas")) : nullptr;
  if (!panel) {
    state.SkipWithError("no score panel");
    return;
  }
  engine.RunFrames(1);
  gameplay::GameManager::instance->state = State::PLAYING;
  auto* judge = panel->GetComponent<gameplay::ScoreGroup>();
  judge->SetEnabled(judging);
  long allocationsBefore = allocations.load();
  int64_t frame = 0;
  for (auto _ : state) {
    // 30 knocks of 1 a second: the window always holds records, and never enough for praise.
    if (frame++ % 2 == 0) EventManager::instance->Call(Events::Game::ObstacleDisturbed(1));
    engine.RunFrames(1);
  }
  state.counters["allocations_per_frame"] =
      static_cast<double>(allocations.load() - allocationsBefore) / static_cast<double>(state.iterations());
  state.counters["records_held"] = static_cast<double>(judge->Records().size());
}
BENCHMARK_CAPTURE(JudgeFrames, judging, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(JudgeFrames, panelOff, false)->Unit(benchmark::kMicrosecond);

void RegisterStages() {
  for (bool draw : {false, true})
    for (const Stage& stage : STAGES)
      for (bool upkeep : {true, false}) {
        std::string name = std::string(draw ? "DrawFrameOnDensestLevel/" : "RunFrameOnDensestLevel/") + stage.name +
                           (upkeep ? "" : "/withoutUpkeep");
        benchmark::RegisterBenchmark(name.c_str(), [&stage, upkeep, draw](benchmark::State& state) {
          RunFrames(state, stage, upkeep, draw);
        })->Unit(benchmark::kMicrosecond)->Iterations(WINDOW_FRAMES);
      }
}
const int registered = (RegisterStages(), 0);

}  // namespace
