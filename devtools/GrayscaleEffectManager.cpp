/*
 * Flips a grey flag from a debug shortcut and brings the cameras of the current render scene into
 * line with it.
 */
#include "devtools/GrayscaleEffectManager.h"

#include "engine/render/Camera.h"
#include "engine/render/GrayscaleEffect.h"
#include "engine/render/RenderScene.h"
#include "engine/scene/GameObject.h"
#include "kernel/console/DebugShortcuts.h"

namespace {
constexpr engine::Key C_KEY = engine::Key::C;
}

void GrayscaleEffectManager::OnFirstFrame() {
  engine::Handle<GrayscaleEffectManager> self(this);
  // The shortcut holds a handle, not `this`, so pressing the key after the component is gone does
  // nothing.
  DebugShortcuts::Add(C_KEY, "Toggle grayscale", [self] {
    if (self) self->Toggle();
  });
}

void GrayscaleEffectManager::Toggle() {
  grayscale = !grayscale;
  engine::RenderScene* scene = engine::RenderScene::Current();
  if (!scene) return;
  for (engine::Camera* camera : scene->CamerasInDrawOrder()) {
    engine::GameObject& object = camera->gameObject();
    auto* effect = object.GetComponent<engine::GrayscaleEffect>();
    // Comparing each camera with the wanted state avoids a second effect on one that is already
    // grey.
    if (grayscale && !effect) {
      object.AddComponent<engine::GrayscaleEffect>().blend = 1;
    } else if (!grayscale && effect) {
      engine::GameObject::Destroy(effect);
    }
  }
}
