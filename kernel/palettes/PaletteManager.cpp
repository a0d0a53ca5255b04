/*
 * Copies the colours of two shared materials to the main camera's background and the scene's fog.
 * The first frame publishes the instance, queues Load and subscribes UpdateColors to the Init
 * event. SetActivePalette goes through the config's UpdateMaterials, which recolours the materials
 * and then calls UpdateColors on the published instance.
 */
#include "kernel/palettes/PaletteManager.h"

#include "engine/core/Log.h"
#include "engine/data/FieldReader.h"
#include "engine/render/Camera.h"
#include "engine/render/MaterialAsset.h"
#include "engine/render/RenderScene.h"
#include "kernel/app/Singleton.h"
#include "kernel/events/CoreEvents.h"
#include "kernel/events/EventManager.h"
#include "kernel/loading/ResourceManager.h"

engine::Handle<PaletteManager> PaletteManager::instance;

void PaletteManager::ReadFields(engine::FieldReader& fields) {
  std::string path;
  if (fields.Read("cameraBackgroundMaterial", path)) cameraBackgroundMaterial = engine::LoadMaterialAsset(path);
  if (fields.Read("fogMaterial", path)) fogMaterial = engine::LoadMaterialAsset(path);
  fields.Read("config", configPath_);
}

void PaletteManager::OnFirstFrame() {
  Singleton::SetInstance(this, instance);
  // The step may run after this component is gone, so it holds a handle and tests it instead of
  // capturing the raw pointer.
  engine::Handle<PaletteManager> self(this);
  if (ResourceManager* loading = ResourceManager::instance.Get())
    loading->AddToLoadingQueue([self] { if (self) self->Load(); }, STEP_NAME, false);
  if (EventManager* events = EventManager::instance.Get())
    events->AddListener<Events::Core::Init>(this, [this] { UpdateColors(); });
}

void PaletteManager::Load() {
  // Shared gives the same object that a ColoredElement with this path holds, so a change to its
  // palettes is seen by both.
  config = PaletteConfig::Shared(configPath_);
  if (!config) engine::Log::Warning("Could not load palette config", ToString());
}

void PaletteManager::SetActivePalette(std::string_view paletteGroup, std::string_view palette) {
  if (!config) return;
  ColorPaletteGroup* group = config->FindGroup(paletteGroup);
  if (!group) return;
  group->SetActivePalette(palette);
  config->UpdateMaterials();
}

void PaletteManager::UpdateColors() {
  // The palettes are only tested for presence; the colours come from the materials as they stand.
  if (!config || (config->palettes.empty() && config->paletteGroups.empty())) return;
  if (engine::Camera* camera = engine::Camera::main(); camera && cameraBackgroundMaterial)
    camera->backgroundColour = cameraBackgroundMaterial->colour;
  if (engine::RenderScene* scene = engine::RenderScene::Current(); scene && fogMaterial)
    scene->settings().fogColour = fogMaterial->colour;
}
