#pragma once
// Sets how large an image's sliced corners are drawn, as a share of its shorter side: the image's
// pixels-per-unit multiplier follows the roundness. Applied at the first frame and once more a
// frame later, when the layout has settled, then only when asked.
#include "engine/scene/Component.h"

namespace engine {
class Image;
struct Sprite;
}  // namespace engine

class RoundedImage final : public engine::Component {
  COMPONENT_TYPE(RoundedImage)
 public:
  float roundness = 1;

  void SetRoundness(float value);
  float GetRoundness() const { return roundness; }
  void ForceUpdate();
  float GetRoundnessFromPpu(float ppu) const;
  static float GetPpuMultiplier(float roundness, float minDimensions, const engine::Sprite* sprite);

  void ReadFields(engine::FieldReader& fields) override;

 protected:
  void OnFirstFrame() override;

 private:
  engine::Routine ApplyTwice();
  void Apply();
};

// The shorter side of an image's rect, and the sprite's pixels per unit (the reference without one).
float ShorterSide(const engine::Image& image);
float PixelsPerUnit(const engine::Sprite* sprite);
