/*
 * Colours a material from a palette entry, shifted in saturation and brightness. Update resolves
 * the palette name, checks the index and passes the colour to GetFinalColor, which converts it to
 * HSV, applies the offsets and converts it back. When nothing can be resolved, the material keeps
 * its present colour.
 */
#include "kernel/palettes/ColorPaletteMaterial.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/data/FieldReader.h"
#include "engine/render/MaterialAsset.h"
#include "kernel/palettes/PaletteConfig.h"

namespace {

// Hue runs from 0 to 1. For (1, 0, 0.5) red is highest, giving (0 - 0.5) / 1 / 6 = -0.083, which
// wraps to 0.917. A grey has no range, so its hue stays 0.
glm::vec3 RgbToHsv(glm::vec3 rgb) {
  float high = std::max({rgb.r, rgb.g, rgb.b});
  float low = std::min({rgb.r, rgb.g, rgb.b});
  float range = high - low;
  float hue = 0;
  if (range > 0) {
    if (high == rgb.r)
      hue = std::fmod((rgb.g - rgb.b) / range, 6.0f);
    else if (high == rgb.g)
      hue = (rgb.b - rgb.r) / range + 2;
    else
      hue = (rgb.r - rgb.g) / range + 4;
    hue /= 6;
    if (hue < 0) hue += 1;
  }
  return {hue, high > 0 ? range / high : 0, high};
}

glm::vec3 HsvToRgb(glm::vec3 hsv) {
  float h = hsv.x * 6, s = hsv.y, v = hsv.z;
  float chroma = v * s;
  float x = chroma * (1 - std::abs(std::fmod(h, 2.0f) - 1));
  glm::vec3 rgb;
  // The remainder brings a hue of exactly 1 back to sector 0, red.
  switch (static_cast<int>(h) % 6) {
    case 0: rgb = {chroma, x, 0}; break;
    case 1: rgb = {x, chroma, 0}; break;
    case 2: rgb = {0, chroma, x}; break;
    case 3: rgb = {0, x, chroma}; break;
    case 4: rgb = {x, 0, chroma}; break;
    default: rgb = {chroma, 0, x}; break;
  }
  return rgb + glm::vec3(v - chroma);
}

}  // namespace

glm::vec4 ColorPaletteMaterial::GetFinalColor(glm::vec4 color, float saturationOffset, float valueOffset) {
  glm::vec3 hsv = RgbToHsv(glm::clamp(glm::vec3(color), 0.0f, 1.0f));
  // A grey has hue 0, so raising its saturation tints it red: 0.5 grey with an offset of 0.2
  // becomes (0.5, 0.4, 0.4). The palette's alpha is ignored and the result is opaque.
  hsv.y = std::clamp(hsv.y + saturationOffset, 0.0f, 1.0f);
  hsv.z = std::clamp(hsv.z + valueOffset, 0.0f, 1.0f);
  return glm::vec4(HsvToRgb(hsv), 1);
}

void ColorPaletteMaterial::Update(PaletteConfig& config) {
  if (!target || palette.empty()) return;
  const std::vector<glm::vec4>* colors = nullptr;
  // A single palette takes precedence over a group of the same name.
  if (ColorPalette* own = config.FindPalette(palette)) colors = &own->colors;
  if (!colors) {
    ColorPaletteGroup* group = config.FindGroup(palette);
    ColorPalette* active = group ? group->GetActivePalette() : nullptr;
    if (!active) return;  // no such group, or one without members
    colors = &active->colors;
  }
  // Negative indices must be caught before the cast to size_t below, which would turn them into
  // huge ones.
  if (colorIndex < 0 || colorIndex >= static_cast<int>(colors->size())) {
    engine::Log::Error("Palette \"" + palette + "\" has no colour " + std::to_string(colorIndex) + " for the material " +
                       target->name);
    return;
  }
  target->colour = GetFinalColor((*colors)[static_cast<size_t>(colorIndex)], saturationOffset, valueOffset);
}

void ColorPaletteMaterial::ReadFields(const engine::FieldReader& fields) {
  std::string targetPath;
  if (fields.Read("target", targetPath)) target = engine::LoadMaterialAsset(targetPath);
  fields.Read("palette", palette);
  fields.Read("colorIndex", colorIndex);
  fields.Read("saturationOffset", saturationOffset);
  fields.Read("valueOffset", valueOffset);
}
