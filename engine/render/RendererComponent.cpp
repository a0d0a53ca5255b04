/*
 * Keeps the scene's renderer list in step with enabling; without a running engine nothing happens.
 */
#include "engine/render/RendererComponent.h"

#include "engine/render/RenderScene.h"

namespace engine {

void RendererComponent::OnEnable() {
  if (auto* scene = RenderScene::Current()) scene->Add(this);
}

void RendererComponent::OnDisable() {
  if (auto* scene = RenderScene::Current()) scene->Remove(this);
}

}  // namespace engine
