#pragma once
// Colours a mesh's material from a palette at its first frame: entry colorIndex of the first
// palette named `palette` (groups are not searched), or white when none has that name.

#include <memory>
#include <string>

#include "engine/scene/Component.h"

class PaletteConfig;

class ColoredElement : public engine::Component {
  COMPONENT_TYPE(ColoredElement)

 public:
  enum class Type : int32_t { NONE = 0, MESH = 1 };

  const std::shared_ptr<PaletteConfig>& Config() const { return config; }
  void SetConfig(std::shared_ptr<PaletteConfig> value) { config = std::move(value); }
  Type ElementType() const { return type; }
  void SetElementType(Type value) { type = value; }

  // Data: "config" (asset path), "palette", "colorIndex", "saturationOffset", "valueOffset",
  // "type", "materialIndex".
  void ReadFields(engine::FieldReader& fields) override;

  std::shared_ptr<PaletteConfig> config;
  std::string palette;
  int colorIndex = 0;
  float saturationOffset = 0;
  float valueOffset = 0;
  Type type = Type::NONE;
  int materialIndex = 0;

 protected:
  void OnFirstFrame() override;

 private:
  void Colour();
};
