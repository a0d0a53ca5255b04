// A level's worth of obstacles: 2,000 mesh instances of 40 meshes with fog, 405 x 900, offscreen.

#include <benchmark/benchmark.h>

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderScene.h"
#include "engine/render/Renderer.h"
#include "engine/render/mesh/MeshBuilders.h"
#include "engine/scene/GameObject.h"
#include "engine/window/Window.h"

namespace {

// Five shapes in eight sizes, from 0.4 to 0.75, make 40 separate meshes, so that the scene cannot
// be drawn as copies of a few.
std::vector<engine::MeshPtr> FortyMeshes() {
  using namespace engine::MeshBuilders;
  std::vector<engine::MeshPtr> meshes;
  for (int i = 0; i < 8; ++i) {
    float s = 0.4f + 0.05f * float(i);
    meshes.push_back(Box(glm::vec3(s)));
    meshes.push_back(UvSphere(s * 0.5f, 16, 12));
    meshes.push_back(Cylinder(s * 0.5f, s, 16));
    // The stars go through 5, 6 and 7 points in turn: i = 4 gives 5 + 1 = 6.
    auto star = StarOutline(5 + i % 3, s * 0.6f, s * 0.3f);
    meshes.push_back(Extrude(star, s * 0.3f));
    // The outline begins and ends at 0 across, so turning it about the upright axis leaves no hole
    // at either end. It is widest, 0.3 s, at a height of 0.4 s.
    const glm::vec2 pin[] = {{0, 0}, {0.2f * s, 0}, {0.3f * s, 0.4f * s}, {0.12f * s, 0.9f * s}, {0.18f * s, 1.2f * s}, {0, 1.4f * s}};
    meshes.push_back(Lathe(pin, 20));
  }
  return meshes;
}

void BM_FogLevelOf2000Obstacles(benchmark::State& state) {
  engine::Log::SetStderrEnabled(false);
  engine::EngineOptions options;
  options.headless = true;
  options.virtualFrameTime = 1.0 / 60.0;
  engine::Engine engine(options);
  engine::WindowSettings settings;
  settings.offscreen = true;
  auto window = engine::Window::Open(settings);
  if (!window || !engine::Renderer::Install(engine)) {
    state.SkipWithError("no GL context");
    return;
  }
  auto& renderer = *engine.GetModule<engine::Renderer>();
  auto& camera = engine::GameObject::Create("Main Camera");
  camera.transform().SetPosition({0, 6, -13});
  camera.transform().LookAt({0, 0, 12});
  // The last row stands at z = 99.5, about 113 from the camera, so a far plane of 120 keeps it in
  // view, while fog that ends at 100 covers it fully.
  camera.AddComponent<engine::Camera>().farClipPlane = 120;
  engine::GameObject::Create("Light").AddComponent<engine::Light>().transform().SetEulerAngles({50, 30, 0});
  auto& fog = engine::RenderScene::Current()->settings();
  fog.fog = true;
  fog.fogStartDistance = 10;
  fog.fogEndDistance = 100;
  auto meshes = FortyMeshes();
  std::vector<engine::MaterialPtr> materials = {
      std::make_shared<engine::Material>("First", engine::MaterialShading::Lit, glm::vec4(0.9f, 0.3f, 0.3f, 1)),
      std::make_shared<engine::Material>("Second", engine::MaterialShading::Lit, glm::vec4(0.2f, 0.3f, 0.9f, 1))};
  for (int i = 0; i < 2000; ++i) {
    auto& object = engine::GameObject::Create("Obstacle");
    // Rows of ten, half a unit apart: obstacle 1999 is at x = 9 - 4.5 = 4.5 and z = 199 * 0.5 =
    // 99.5.
    object.transform().SetPosition({float(i % 10) - 4.5f, 0.5f, float(i / 10) * 0.5f});
    auto& mesh = object.AddComponent<engine::MeshRenderer>();
    mesh.mesh = meshes[static_cast<size_t>(i % 40)];
    // As 40 is even, a mesh meets the same material each time: mesh 7 has the second one in
    // obstacles 7, 47 and 87. That makes 40 pairs of mesh and material, with 50 obstacles each.
    mesh.SetSharedMaterial(materials[static_cast<size_t>(i % 2)]);
  }
  engine.RunFrames(2);  // meshes uploaded
  for (auto _ : state) {
    engine.RunFrames(1);
    glFinish();  // count the rasteriser's work, not only the queueing
  }
  state.counters["draw_calls"] = renderer.lastFrameStats().drawCalls;
  state.counters["items_drawn"] = renderer.lastFrameStats().itemsDrawn;
}
BENCHMARK(BM_FogLevelOf2000Obstacles)->Unit(benchmark::kMillisecond);

}  // namespace
