#pragma once
// A sprite drawn in a rect: simple (optionally keeping the sprite's aspect), nine-sliced with its
// border (scaled by a pixels-per-unit multiplier), or filled horizontally, vertically or radially
// from an origin in either direction. Without a sprite it is a plain coloured rect.

#include <memory>

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace engine {

enum class ImageType { Simple = 0, Sliced = 1, Filled = 2 };
enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };
// Fill origins by method: Horizontal Left 0, Right 1; Vertical Bottom 0, Top 1; Radial90 corners
// BottomLeft 0, TopLeft 1, TopRight 2, BottomRight 3; Radial180 and Radial360 edges Bottom 0,
// Left 1 (Radial360: Right 1), Top 2, Right 3 (Radial360: Left 3).

class Image final : public Graphic {
  COMPONENT_TYPE(Image)
 public:
  static constexpr float REFERENCE_PIXELS_PER_UNIT = 100;

  std::shared_ptr<const Sprite> sprite;
  ImageType type = ImageType::Simple;
  bool preserveAspect = false;
  bool fillCenter = true;
  float pixelsPerUnitMultiplier = 1;
  FillMethod fillMethod = FillMethod::Radial360;
  int fillOrigin = 0;
  bool fillClockwise = true;
  float fillAmount = 1;

  std::shared_ptr<UiTexture> mainTexture() const override;
  void PopulateMesh(UiMesh& mesh) override;
  // The sliced border as drawn, in rect units, before shrinking to a small rect.
  glm::vec4 DrawnBorder() const;
  // The sprite's size in rect units (for layouts and "set native size").
  glm::vec2 PreferredSize() const;

  void ReadFields(FieldReader& fields) override;

 private:
  UiRect DrawingRect() const;
  void AddSimple(UiMesh& mesh, const UiRect& r, glm::u8vec4 color) const;
  void AddSliced(UiMesh& mesh, const UiRect& r, glm::u8vec4 color) const;
  void AddFilled(UiMesh& mesh, const UiRect& r, glm::u8vec4 color) const;
  void AddRadial(UiMesh& mesh, const UiRect& r, glm::u8vec4 color) const;
  glm::vec2 SpriteUv(glm::vec2 normalized) const;
};

}  // namespace engine
