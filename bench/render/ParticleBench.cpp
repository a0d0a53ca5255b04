// Ball and interface effects at their busiest: 12 systems of about 300 live particles each,
// stepped only (headless) and stepped and drawn at 405 x 900, offscreen.

#include <benchmark/benchmark.h>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/window/Window.h"

namespace {

constexpr int SYSTEMS = 12;

engine::EngineOptions BenchOptions() {
  engine::EngineOptions options;
  options.headless = true;
  options.virtualFrameTime = 1.0 / 60.0;
  return options;
}

void AddBusySystems() {
  for (int i = 0; i < SYSTEMS; ++i) {
    auto& object = engine::GameObject::Create("Effect");
    // Four columns by three rows around the origin: system 7 goes to x = 3 - 1.5 = 1.5 and y = 1 -
    // 1 = 0.
    object.transform().SetPosition({float(i % 4) - 1.5f, float(i / 4) - 1, 0});
    auto& system = object.AddComponent<engine::ParticleSystem>();
    system.rateOverTime = 300;  // with a one-second life: about 300 live
    system.startLifetime = 1;
    system.startSpeed = {0.5f, 2};
    system.startSize = {0.1f, 0.3f};
    system.gravityModifier = 0.2f;
    system.sizeOverLifetime = std::vector<engine::LifetimeCurve<float>::Key>{{0, 1}, {1, 0}};
    system.colourOverLifetime = std::vector<engine::LifetimeCurve<glm::vec4>::Key>{{0, glm::vec4(1)}, {1, glm::vec4(1, 1, 1, 0)}};
  }
}

void BM_StepParticles(benchmark::State& state) {
  engine::Log::SetStderrEnabled(false);
  engine::Engine engine(BenchOptions());
  AddBusySystems();
  // 90 frames of 1/60 s make 1.5 seconds, longer than a particle's life of one second, so by now
  // as many die as are born and the live count is steady while timing.
  engine.RunFrames(90);
  for (auto _ : state) engine.RunFrames(1);
}
BENCHMARK(BM_StepParticles)->Unit(benchmark::kMicrosecond);

void BM_StepAndDrawParticles(benchmark::State& state) {
  engine::Log::SetStderrEnabled(false);
  engine::Engine engine(BenchOptions());
  engine::WindowSettings settings;
  settings.offscreen = true;
  auto window = engine::Window::Open(settings);
  // The window brings the GL context the renderer needs, so it is opened first. On a machine that
  // cannot give one, the benchmark is reported as skipped instead of measuring nothing.
  if (!window || !engine::Renderer::Install(engine)) {
    state.SkipWithError("no GL context");
    return;
  }
  auto& camera = engine::GameObject::Create("Main Camera");
  camera.transform().SetPosition({0, 0, -6});
  camera.AddComponent<engine::Camera>();
  AddBusySystems();
  engine.RunFrames(90);
  for (auto _ : state) {
    engine.RunFrames(1);
    // GL calls may return before the drawing is done; waiting here charges each frame's drawing to
    // its own iteration.
    glFinish();
  }
  // These are the draw calls of the last frame, not a sum over the run.
  state.counters["draw_calls"] = engine.GetModule<engine::Renderer>()->lastFrameStats().drawCalls;
}
BENCHMARK(BM_StepAndDrawParticles)->Unit(benchmark::kMillisecond);

}  // namespace
