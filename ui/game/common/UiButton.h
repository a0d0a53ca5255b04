#pragma once
// The menus' rounded, bevelled button built of four images: "Bevel" (the whole shape), "Outline",
// "TopStroke" (the face, raised by the bevel) and "TopStroke/Top" (the face's inner area). Lays
// them out and matches their corner sizes at the first frame and once more a frame later, when
// the layout has settled.
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

class UiButton final : public engine::Component {
  COMPONENT_TYPE(UiButton)
 public:
  float roundness = 0;
  float innerStrokeThickness = 5;
  float bevelThickness = 9;

  void UpdateImages();
  // `image`'s corners drawn as large as those of a `target` rect drawn with `targetMultiplier`.
  static void UpdateRoundness(engine::Image& image, const engine::RectTransform& target, float targetMultiplier);

  void ReadFields(engine::FieldReader& fields) override;

 protected:
  void OnFirstFrame() override;

 private:
  engine::Routine LayOutTwice();
};
