#pragma once
// The framework's palette manager: at every scene start it sets the main camera's background and
// the fog from two shared materials, which the palette asset's bindings colour. The level's own
// colours come from the game's palette manager, which runs after it.

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "kernel/palettes/PaletteConfig.h"

class PaletteManager : public engine::Component {
  COMPONENT_TYPE(PaletteManager)

 public:
  static constexpr const char* STEP_NAME = "PaletteManager";

  static engine::Handle<PaletteManager> instance;

  // On the first group of that name; a name no group has changes nothing.
  void SetActivePalette(std::string_view paletteGroup, std::string_view palette);
  // Only with a loaded config that holds a palette or a group.
  void UpdateColors();
  void OnConfigChanged() { UpdateColors(); }

  // The loading step.
  void Load();

  // Data: "cameraBackgroundMaterial", "fogMaterial" (material asset paths), "config".
  void ReadFields(engine::FieldReader& fields) override;

  engine::MaterialPtr cameraBackgroundMaterial;
  engine::MaterialPtr fogMaterial;
  std::shared_ptr<PaletteConfig> config;

 protected:
  void OnFirstFrame() override;

 private:
  std::string configPath_ = PaletteConfig::ASSET_PATH;
};
