#pragma once
// One binding of a shared material to a colour of a palette or of a group's active palette, with
// saturation and value offsets.

#include <glm/glm.hpp>
#include <string>

#include "engine/render/Material.h"

namespace engine {
class FieldReader;
}
class PaletteConfig;

class ColorPaletteMaterial {
 public:
  const std::string& Palette() const { return palette; }
  void SetPalette(std::string name) { palette = std::move(name); }
  int ColorIndex() const { return colorIndex; }
  float SaturationOffset() const { return saturationOffset; }
  float ValueOffset() const { return valueOffset; }

  // Recolours the target: a palette of that name first, else the first group of it. A name that
  // matches nothing, or an index outside the palette (logged), leaves the colour as it is.
  void Update(PaletteConfig& config);

  // The colour with its saturation and value moved and clamped, the same hue, alpha 1.
  static glm::vec4 GetFinalColor(glm::vec4 color, float saturationOffset, float valueOffset);

  // Data: "target" (a material asset path), "palette", "colorIndex", "saturationOffset", "valueOffset".
  void ReadFields(const engine::FieldReader& fields);

  engine::MaterialPtr target;
  std::string palette;
  int colorIndex = 0;
  float saturationOffset = 0;
  float valueOffset = 0;
};
