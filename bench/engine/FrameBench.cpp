// Cost of the engine's frame for many components, of resolving handles and of resuming routines.

#include <benchmark/benchmark.h>

#include "engine/host/Engine.h"
#include "engine/routine/Routine.h"
#include "engine/scene/GameObject.h"

using namespace engine;

namespace {

// Does almost nothing per frame, so the time measured is mostly the engine's cost of reaching each
// component.
class Spinner : public Component {
  COMPONENT_TYPE(Spinner)
 public:
  float angle = 0;

 protected:
  void OnFrame() override { angle += 0.01f; }
};

EngineOptions Headless() {
  EngineOptions options;
  options.headless = true;
  options.virtualFrameTime = 1.0 / 60.0;
  return options;
}

void FrameOfTenThousandComponents(benchmark::State& state) {
  Engine engine(Headless());
  for (int i = 0; i < 10000; ++i) GameObject::Create("o").AddComponent<Spinner>();
  // One untimed frame keeps any first-frame work on the new components out of the measurement.
  engine.RunFrames(1);
  for (auto _ : state) engine.RunFrame(1.0 / 60.0);
}
BENCHMARK(FrameOfTenThousandComponents)->Unit(benchmark::kMillisecond);

void ResolveHandle(benchmark::State& state) {
  Engine engine(Headless());
  Handle<Spinner> handle = &GameObject::Create("o").AddComponent<Spinner>();
  // Without DoNotOptimize the compiler could drop the unused lookup.
  for (auto _ : state) benchmark::DoNotOptimize(handle.Get());
}
BENCHMARK(ResolveHandle);

// Never finishes, so each started routine is resumed again on every frame.
Routine Loop() {
  while (true) co_await NextFrame{};
}

void ResumeRoutine(benchmark::State& state) {
  Engine engine(Headless());
  auto& host = GameObject::Create("o").AddComponent<Spinner>();
  for (int i = 0; i < 1000; ++i) host.StartRoutine(Loop());
  for (auto _ : state) engine.RunFrame(1.0 / 60.0);
  // Reports resumes instead of frames; the 1000 must match the number of routines started above.
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(ResumeRoutine);

}  // namespace
