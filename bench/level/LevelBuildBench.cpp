// Cost of building the largest level into sleeping bodies: decoding, reading, making every
// obstacle from the level pool and settling the physics world, against liblzma decoding alone
// (DecodeLargestLevel in LevelReadBench.cpp).

#include <benchmark/benchmark.h>

#include <memory>

#include "bench/level/LargestLevel.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Prefab.h"
#include "engine/host/Engine.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/RenderComponents.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "gameplay/level/LevelUtils.h"
#include "gameplay/level/LzmaAlone.h"
#include "gameplay/obstacles/ObstacleComponents.h"
#include "gameplay/pool/LevelPool.h"
#include "gameplay/collectibles/CollectibleComponents.h"
#include "gameplay/pool/LevelPoolComponents.h"
#include "gameplay/track/RoundedCubeController.h"
#include "gameplay/triggers/TriggerComponents.h"
#include "kernel/events/EventManager.h"
#include "kernel/pool/ReusableObject.h"
#include "kernel/time/GameTime.h"

namespace {

// A headless engine with physics, tweens, the event bus and the level pool of the real templates.
std::unique_ptr<engine::Engine> MakeGameEngine() {
  engine::EngineOptions options;
  options.headless = true;
  options.virtualFrameTime = 1.0 / 60.0;
  auto host = std::make_unique<engine::Engine>(options);
  engine::Log::SetStderrEnabled(false);
  engine::Paths::SetAssetDir(SOURCE_ASSET_DIR);
  engine::RegisterPhysicsComponents();
  engine::RegisterRenderComponents();
  ReusableObject::RegisterType<ReusableObject>();
  engine::ComponentRegistry::Register<gameplay::RoundedCubeController>();
  gameplay::RegisterObstacleComponents();
  gameplay::RegisterTriggerComponents();
  gameplay::RegisterLevelPoolComponents();
  gameplay::RegisterCollectibleComponents();
  engine::PhysicsWorld::Install(*host, engine::PhysicsSettings::Load());
  engine::TweenManager::Install(*host);
  auto& managers = engine::GameObject::Create("Managers");
  managers.AddComponent<EventManager>();
  managers.AddComponent<GameTime>();
  engine::Prefab::Load("prefabs/obstacles/LevelPool.json")->Instantiate();
  host->RunFrames(1);
  return host;
}

void BuildLargestLevelIntoSleepingBodies(benchmark::State& state) {
  const LargestLevel& level = Largest();
  auto host = MakeGameEngine();
  engine::PhysicsWorld& world = *engine::PhysicsWorld::Find();
  std::string error;
  size_t bodies = 0;
  for (auto _ : state) {
    auto decoded = gameplay::DecodeLzmaAlone(level.packed, error);
    engine::GameObject* root = gameplay::LevelUtils::Deserialize(*decoded, "largest level");
    root->SetActive(true);
    for (engine::Rigidbody* body : root->GetComponentsInChildren<engine::Rigidbody>()) body->Sleep();
    world.SyncTransforms();  // the Bullet bodies and shapes are made here
    state.PauseTiming();
    bodies = world.bodyCount();
    engine::GameObject::DestroyImmediate(root);
    state.ResumeTiming();
  }
  state.counters["obstacles"] = static_cast<double>(level.obstacles);
  state.counters["bodies"] = static_cast<double>(bodies);
}
BENCHMARK(BuildLargestLevelIntoSleepingBodies)->Unit(benchmark::kMillisecond);

}  // namespace
