#pragma once
// Named palettes of colours, and named groups of palettes with one active member. Both answer
// the palette whose colours are in use.

#include <glm/glm.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class FieldReader;
}

class ColorPalette;

class ColorPaletteBase {
 public:
  virtual ~ColorPaletteBase() = default;
  const std::string& Name() const { return name; }
  // Null when there is none.
  virtual ColorPalette* GetActivePalette() = 0;

  std::string name = "NewPalette";
};

class ColorPalette : public ColorPaletteBase {
 public:
  ColorPalette* GetActivePalette() override { return this; }
  const std::vector<glm::vec4>& Colors() const { return colors; }

  void ReadFields(const engine::FieldReader& fields);

  std::vector<glm::vec4> colors{glm::vec4(1), glm::vec4(0, 0, 0, 1), glm::vec4(1), glm::vec4(0, 0, 0, 1), glm::vec4(1)};
};

class ColorPaletteGroup : public ColorPaletteBase {
 public:
  // The member named activePaletteName; else the first member, whose name it adopts; null for an
  // empty group.
  ColorPalette* GetActivePalette() override;
  // Only a name that a member has is taken.
  void SetActivePalette(std::string_view paletteName);

  void ReadFields(const engine::FieldReader& fields);

  std::vector<ColorPalette> palettes;
  std::string activePaletteName;
};
