/*
 * Writes one palette colour into a mesh's material. Scene data names the config, the palette and
 * the material slot; at the first frame an element whose type is still NONE, on an object with a
 * MeshRenderer, becomes MESH and is coloured. The colour is set on the shared material itself, so
 * whatever else uses that material changes with it.
 */
#include "kernel/palettes/ColoredElement.h"

#include "engine/core/Log.h"
#include "engine/data/FieldReader.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "kernel/palettes/ColorPaletteMaterial.h"
#include "kernel/palettes/PaletteConfig.h"

void ColoredElement::ReadFields(engine::FieldReader& fields) {
  std::string configPath;
  if (fields.Read("config", configPath)) config = PaletteConfig::Shared(configPath);
  fields.Read("palette", palette);
  fields.Read("colorIndex", colorIndex);
  fields.Read("saturationOffset", saturationOffset);
  fields.Read("valueOffset", valueOffset);
  fields.Read("type", type);
  fields.Read("materialIndex", materialIndex);
}

void ColoredElement::OnFirstFrame() {
  // An element already set to MESH, by data or by SetElementType, is not coloured here.
  if (type != Type::NONE) return;
  if (!gameObject().GetComponent<engine::MeshRenderer>()) return;
  type = Type::MESH;
  Colour();
}

void ColoredElement::Colour() {
  glm::vec4 color(1);
  if (ColorPalette* found = config ? config->FindPalette(palette) : nullptr) {
    // With three colours, indexes 0 to 2 pass; 3 or -1 is logged and leaves white. An unknown
    // palette name also leaves white, but without a log.
    if (colorIndex >= 0 && colorIndex < static_cast<int>(found->colors.size()))
      color = found->colors[static_cast<size_t>(colorIndex)];
    else
      engine::Log::Error("Palette \"" + palette + "\" has no colour " + std::to_string(colorIndex) + ": white is used",
                         ToString());
  }
  auto* renderer = gameObject().GetComponent<engine::MeshRenderer>();
  const auto& materials = renderer->sharedMaterials();
  if (materialIndex < 0 || materialIndex >= static_cast<int>(materials.size()) || !materials[static_cast<size_t>(materialIndex)]) {
    engine::Log::Error("The mesh has no material in slot " + std::to_string(materialIndex), ToString());
    return;
  }
  materials[static_cast<size_t>(materialIndex)]->colour = ColorPaletteMaterial::GetFinalColor(color, saturationOffset, valueOffset);
}
