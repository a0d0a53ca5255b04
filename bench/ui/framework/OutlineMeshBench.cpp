// The outline rebuilds its mesh whenever its rect changes size, so a resize animation rebuilds it
// every frame: the rebuild reuses its scratch lists.
#include <benchmark/benchmark.h>

#include "engine/host/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/graphics/UiOutline.h"

namespace {

void BM_OutlineMesh(benchmark::State& state) {
  engine::EngineOptions options;
  options.headless = true;
  engine::Engine engine(options);
  auto& object = engine::GameObject::Create("Outline");
  auto& rect = engine::RectTransform::Of(object);
  auto& outline = object.AddComponent<UiOutline>();
  outline._cornerSegments = static_cast<int>(state.range(0));
  outline._fillCenter = true;
  engine::UiMesh mesh;
  float width = 300;
  for (auto _ : state) {
    rect.sizeDelta = {width, 120};
    width = width > 400 ? 300 : width + 1;
    outline.PopulateMesh(mesh);
    benchmark::DoNotOptimize(mesh.vertices.data());
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_OutlineMesh)->Arg(1)->Arg(8)->Arg(32);

}  // namespace
