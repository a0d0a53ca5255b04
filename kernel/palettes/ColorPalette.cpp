/*
 * Reads palettes and groups from scene fields and resolves a group's active member by name, where
 * the first of several equal names wins.
 */
#include "kernel/palettes/ColorPalette.h"

#include "engine/data/FieldReader.h"

void ColorPalette::ReadFields(const engine::FieldReader& fields) {
  fields.Read("name", name);
  fields.Read("colors", colors);
}

ColorPalette* ColorPaletteGroup::GetActivePalette() {
  for (ColorPalette& palette : palettes)
    if (palette.name == activePaletteName) return &palette;
  if (palettes.empty()) return nullptr;
  // Stored, so this member stays active even if the list is later reordered.
  activePaletteName = palettes.front().name;
  return &palettes.front();
}

void ColorPaletteGroup::SetActivePalette(std::string_view paletteName) {
  for (const ColorPalette& palette : palettes)
    if (palette.name == paletteName) {
      activePaletteName = palette.name;
      return;
    }
}

void ColorPaletteGroup::ReadFields(const engine::FieldReader& fields) {
  fields.Read("name", name);
  fields.Read("activePaletteName", activePaletteName);
  // Rereading replaces the members, so pointers from GetActivePalette do not survive it.
  palettes.clear();
  for (const engine::FieldReader& palette : fields.Children("palettes")) palettes.emplace_back().ReadFields(palette);
}
