// Cost of a raise on the event bus (PreUpdate is raised every frame), of handing out and parking
// a pooled object, and of a seeded shuffle.

#include <benchmark/benchmark.h>

#include <memory>
#include <numeric>
#include <vector>

#include "engine/data/Prefab.h"
#include "engine/host/Engine.h"
#include "engine/scene/GameObject.h"
#include "kernel/events/CoreEvents.h"
#include "kernel/events/EventManager.h"
#include "kernel/pool/ObjectPool.h"
#include "kernel/random/QRandom.h"

namespace {

engine::EngineOptions Headless() {
  engine::EngineOptions options;
  options.headless = true;
  options.virtualFrameTime = 1.0 / 60.0;
  return options;
}

// The argument is the number of listeners, each with its own owner object, so the runs with 1, 10
// and 100 show how a raise grows with its audience.
void EventBusRaise(benchmark::State& state) {
  engine::Engine engine(Headless());
  auto& bus = engine::GameObject::Create("Managers").AddComponent<EventManager>();
  int heard = 0;
  for (int i = 0; i < state.range(0); ++i) {
    auto& owner = engine::GameObject::Create("Listener");
    bus.AddListener<Events::Core::PreUpdate>(&owner, [&heard] { ++heard; });
  }
  for (auto _ : state) bus.Call<Events::Core::PreUpdate>();
  benchmark::DoNotOptimize(heard);
}
BENCHMARK(EventBusRaise)->Arg(1)->Arg(10)->Arg(100);

class BenchPool : public ObjectPool {
  COMPONENT_TYPE(BenchPool)
 protected:
  // Left empty because the benchmark fills the pool itself through InitPoolForTemplate.
  void Init() override {}
};

void PoolHandOutAndPark(benchmark::State& state) {
  engine::Engine engine(Headless());
  // The prefab below names this type, and this benchmark does not call RegisterComponentTypes, so
  // it registers the type itself.
  ReusableObject::RegisterType<ReusableObject>();
  nlohmann::json data{{"name", "Piece"}, {"components", {{{"type", "ReusableObject"}}}}};
  auto piece = std::make_shared<const engine::Prefab>(engine::Prefab::Parse(data, "bench"));
  auto& pool = engine::GameObject::Create("Pool").AddComponent<BenchPool>();
  auto& holder = engine::GameObject::Create("Holder");
  // Each pass parks its instance before the next one asks, so at most one of the 16 is out at a
  // time and the loop measures reuse.
  pool.InitPoolForTemplate(piece, 16);
  for (auto _ : state) {
    engine::GameObject* instance = pool.GetObject(piece, &holder);
    pool.Recycle(*instance);
  }
}
BENCHMARK(PoolHandOutAndPark);

void SeededShuffle(benchmark::State& state) {
  std::vector<int> levels(static_cast<size_t>(state.range(0)));
  std::iota(levels.begin(), levels.end(), 0);
  int seed = 0;
  for (auto _ : state) {
    // The seed changes on each pass and the list is not reset, so every shuffle starts from the
    // previous order; its length stays the same, and so does the work.
    Utils::QRandom::Shuffle(levels, seed++);
    benchmark::DoNotOptimize(levels.data());
  }
}
BENCHMARK(SeededShuffle)->Arg(100);

}  // namespace
