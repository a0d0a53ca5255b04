// One frame of the tween manager with many running tweens, and the heap allocations it makes.

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "engine/host/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"

namespace {
// Set up at compile time, so it is ready even for allocations made before main.
std::atomic<long> allocations{0};
}

// The counting operator new below hands out malloc memory; GCC cannot see that the matching
// deletes free it the same way once both are inlined.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
  // Relaxed order is enough, since the count guards no other data.
  allocations.fetch_add(1, std::memory_order_relaxed);
  // malloc may answer a request for 0 bytes with null, which would be taken for running out of
  // memory, so 1 byte is asked for.
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
// Both forms of delete are replaced along with new, because the memory comes from malloc and must
// go back through free.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

// The engine owns the manager; the pointer here is only for calling it directly.
struct TweenWorld {
  explicit TweenWorld(int tweens) : engine(Options()) {
    manager = &engine.AddModule(std::make_unique<engine::TweenManager>(engine, engine::TweenCapacity{tweens, 150}));
  }
  static engine::EngineOptions Options() {
    engine::EngineOptions options;
    options.headless = true;
    options.virtualFrameTime = 1.0 / 60.0;
    return options;
  }
  engine::Engine engine;
  engine::TweenManager* manager;
};

void RunFrames(benchmark::State& state, TweenWorld& world) {
  world.engine.RunFrames(1);  // every tween starts and reads its start value
  // Read after the first frame, so that making and starting the tweens is not counted.
  long before = allocations.load();
  long frames = 0;
  for (auto _ : state) {
    // Only the manager is run, so the rest of an engine frame stays out of the time.
    world.manager->Update();
    ++frames;
  }
  state.counters["allocations_per_frame"] = static_cast<double>(allocations.load() - before) / static_cast<double>(frames);
}

void FloatTweens(benchmark::State& state) {
  int count = static_cast<int>(state.range(0));
  TweenWorld world(count);
  std::vector<float> values(static_cast<size_t>(count));
  // The tweens hold references to the elements, so the vector has its full size before the first
  // tween is made and must not grow.
  for (float& v : values) {
    engine::Tween::To<float>([&v] { return v; }, [&v](float x) { v = x; }, 1, 2)
        .SetEase(engine::Ease::InOutQuad)
        .SetLoops(-1, engine::LoopType::Yoyo);
  }
  RunFrames(state, world);
  benchmark::DoNotOptimize(values.data());
}
BENCHMARK(FloatTweens)->Arg(10000)->Unit(benchmark::kMicrosecond);

void TransformTweens(benchmark::State& state) {
  int count = static_cast<int>(state.range(0));
  TweenWorld world(count);
  for (int i = 0; i < count; ++i) {
    engine::GameObject& object = engine::GameObject::Create("o");
    engine::Tween::LocalMove(object.transform(), {1, 2, 3}, 2).SetLoops(-1, engine::LoopType::Yoyo);
  }
  RunFrames(state, world);
}
BENCHMARK(TransformTweens)->Arg(1000)->Unit(benchmark::kMicrosecond);

void Sequences(benchmark::State& state) {
  int count = static_cast<int>(state.range(0));
  // Each sequence holds three tweens, so 150 sequences need room for 450.
  TweenWorld world(count * 3);
  std::vector<float> values(static_cast<size_t>(count));
  for (float& v : values) {
    // The inner lambdas refer to the vector element, not to this helper, so they stay valid after
    // it goes out of scope.
    auto to = [&v](float end, float duration) {
      return engine::Tween::To<float>([&v] { return v; }, [&v](float x) { v = x; }, end, duration);
    };
    engine::Sequence s = engine::Sequence::Create();
    // One loop takes 0.3 + 3 * 0.1 + 0.4 = 1 second, of which 0.3 seconds move the value.
    s.AppendInterval(0.3f).Append(to(1.1f, 0.1f)).Append(to(1, 0.1f)).Append(to(1.1f, 0.1f)).AppendInterval(0.4f);
    s.SetLoops(-1);
  }
  RunFrames(state, world);
}
BENCHMARK(Sequences)->Arg(150)->Unit(benchmark::kMicrosecond);

}  // namespace
