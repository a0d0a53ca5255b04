/*
 * Finds palettes and groups by name, recolours the bound materials and reads the asset. The
 * lookups scan their lists in order, so the first of two equal names wins. UpdateMaterials lets
 * every binding recolour its material before the manager copies colours on to the camera and the
 * fog; the other way round they would get the old ones.
 */
#include "kernel/palettes/PaletteConfig.h"

#include "engine/data/ConfigAsset.h"
#include "kernel/palettes/PaletteManager.h"

// The result points into the vector, so it must not be kept across a change to palettes or another
// ReadFields.
ColorPalette* PaletteConfig::FindPalette(std::string_view name) {
  for (ColorPalette& palette : palettes)
    if (palette.name == name) return &palette;
  return nullptr;
}

ColorPaletteGroup* PaletteConfig::FindGroup(std::string_view name) {
  for (ColorPaletteGroup& group : paletteGroups)
    if (group.name == name) return &group;
  return nullptr;
}

void PaletteConfig::UpdateMaterials() {
  for (ColorPaletteMaterial& binding : paletteMaterials) binding.Update(*this);
  if (PaletteManager* manager = PaletteManager::instance.Get()) manager->UpdateColors();
}

void PaletteConfig::OnRenamePalette(std::string_view previousName, const std::string& newName) {
  for (ColorPaletteMaterial& binding : paletteMaterials) {
    // Bindings refer to palettes by name. The palette itself is not renamed here, so Update finds
    // it only if the caller has already given it the new name.
    if (binding.palette != previousName) continue;
    binding.palette = newName;
    binding.Update(*this);
  }
}

void PaletteConfig::ReadFields(const engine::FieldReader& fields) {
  palettes.clear();
  paletteGroups.clear();
  paletteMaterials.clear();
  const nlohmann::json& data = fields.json();
  bool firstPaletteMissing = data.contains("palettes") && data["palettes"].is_array() && !data["palettes"].empty() &&
                             data["palettes"][0].is_null();
  if (!firstPaletteMissing)
    for (const engine::FieldReader& palette : fields.Children("palettes")) palettes.emplace_back().ReadFields(palette);
  for (const engine::FieldReader& group : fields.Children("paletteGroups")) paletteGroups.emplace_back().ReadFields(group);
  for (const engine::FieldReader& binding : fields.Children("paletteMaterials"))
    paletteMaterials.emplace_back().ReadFields(binding);
}

std::shared_ptr<PaletteConfig> PaletteConfig::Load(const std::string& assetPath) {
  auto config = engine::LoadConfigAsset<PaletteConfig>(assetPath);
  return config ? std::make_shared<PaletteConfig>(std::move(*config)) : nullptr;
}

std::shared_ptr<PaletteConfig> PaletteConfig::Shared(const std::string& assetPath) {
  // Weak pointers do not keep a config alive: once its last holder is gone, the next call reads
  // the file again. A failed load stores an empty pointer, so it is retried too.
  static std::map<std::string, std::weak_ptr<PaletteConfig>> loaded;
  if (auto config = loaded[assetPath].lock()) return config;
  auto config = Load(assetPath);
  loaded[assetPath] = config;
  return config;
}
