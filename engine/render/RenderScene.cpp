/*
 * Creates the scene module on demand and sorts a copy of its cameras.
 */
#include "engine/render/RenderScene.h"

#include "engine/render/Camera.h"

namespace engine {

RenderScene* RenderScene::Current() {
  if (!Engine::Exists()) return nullptr;
  Engine& engine = Engine::Get();
  if (auto* scene = engine.GetModule<RenderScene>()) return scene;
  return &engine.AddModule(std::make_unique<RenderScene>());
}

std::vector<Camera*> RenderScene::CamerasInDrawOrder() const {
  std::vector<Camera*> ordered = cameras_;
  // Stable, so equal depths keep their enabling order: depths 1, 0, 1 draw second, first, third.
  std::stable_sort(ordered.begin(), ordered.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  return ordered;
}

}  // namespace engine
