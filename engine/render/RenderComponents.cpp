/*
 * Passes each render component class to ComponentRegistry as a template argument, which is why
 * every one of their headers is included here. The function keeps no state; a class added to the
 * list needs its include as well as its Register call.
 */
#include "engine/render/RenderComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/GrayscaleEffect.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/particles/ParticleForceField.h"
#include "engine/render/particles/ParticleSystem.h"

namespace engine {

void RegisterRenderComponents() {
  ComponentRegistry::Register<Camera>();
  ComponentRegistry::Register<Light>();
  ComponentRegistry::Register<GrayscaleEffect>();
  ComponentRegistry::Register<MeshRenderer>();
  ComponentRegistry::Register<ParticleSystem>();
  ComponentRegistry::Register<ParticleForceField>();
  ComponentRegistry::Register<LineRenderer>();
  ComponentRegistry::Register<SpriteRenderer>();
}

}  // namespace engine
