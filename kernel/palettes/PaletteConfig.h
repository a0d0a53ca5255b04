#pragma once
// The palette asset: palettes, groups of palettes and the material bindings they colour.

#include <memory>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "kernel/palettes/ColorPalette.h"
#include "kernel/palettes/ColorPaletteMaterial.h"

class PaletteConfig {
 public:
  static constexpr const char* ASSET_PATH = "config/PaletteConfig.json";

  const std::vector<ColorPalette>& Palettes() const { return palettes; }
  const std::vector<ColorPaletteGroup>& PaletteGroups() const { return paletteGroups; }

  // Null for a name no palette has.
  ColorPalette* FindPalette(std::string_view name);
  ColorPaletteGroup* FindGroup(std::string_view name);

  // Every binding in order, then the framework palette manager's colours when it exists.
  void UpdateMaterials();
  void OnRenamePalette(std::string_view previousName, const std::string& newName);

  // A palette list whose first entry is missing reads as empty, and so does any missing list.
  void ReadFields(const engine::FieldReader& fields);
  // Null, with the error logged, when it cannot be read.
  static std::shared_ptr<PaletteConfig> Load(const std::string& assetPath);
  // The one config read from that path for every reader, as an edited asset would be.
  static std::shared_ptr<PaletteConfig> Shared(const std::string& assetPath);

  std::vector<ColorPalette> palettes;
  std::vector<ColorPaletteGroup> paletteGroups;
  std::vector<ColorPaletteMaterial> paletteMaterials;
};
