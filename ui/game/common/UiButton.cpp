/*
 * Sizes the nested images of a button and derives their corner multipliers from shorter sides. The
 * layout runs at the first frame and again on the next. Each pass stretches the face images first
 * and reads their rects afterwards, so that order matters.
 */
#include "ui/game/common/UiButton.h"

#include <algorithm>

#include "engine/data/FieldReader.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/graphics/RoundedImage.h"
#include "ui/game/common/MenuWidgets.h"

namespace {

engine::Image* ImageAt(const engine::GameObject& root, std::string_view path) {
  engine::GameObject* object = MenuWidgets::Child(root, path);
  return object ? object->GetComponent<engine::Image>() : nullptr;
}

// With the anchors on the parent's corners the offsets act as insets: a positive minimum and a
// negative maximum both shrink the rect.
void Stretch(engine::RectTransform& rect, glm::vec2 offsetMin, glm::vec2 offsetMax) {
  rect.SetAnchors({0, 0}, {1, 1});
  rect.SetOffsetMin(offsetMin);
  rect.SetOffsetMax(offsetMax);
  rect.ApplyToTransform();
}

float MinDimension(const engine::RectTransform& rect) {
  engine::UiRect r = rect.rect();
  return std::min(r.width, r.height);
}

}  // namespace

void UiButton::ReadFields(engine::FieldReader& fields) {
  fields.Read("roundness", roundness);
  fields.Read("innerStrokeThickness", innerStrokeThickness);
  fields.Read("bevelThickness", bevelThickness);
}

void UiButton::OnFirstFrame() { StartRoutine(LayOutTwice()); }

engine::Routine UiButton::LayOutTwice() {
  UpdateImages();
  co_await engine::NextFrame{};
  UpdateImages();
}

void UiButton::UpdateRoundness(engine::Image& image, const engine::RectTransform& target, float targetMultiplier) {
  // The multiplier is scaled by the ratio of the shorter sides: a target of 100, an own side of 50
  // and a multiplier of 2 give 4. The floor of 0.001 prevents a division by zero for a rect that
  // has no size yet.
  float own = std::max(0.001f, MinDimension(image.rectTransform()));
  image.pixelsPerUnitMultiplier = std::max(0.001f, MinDimension(target) / own * targetMultiplier);
}

void UiButton::UpdateImages() {
  engine::GameObject& button = gameObject();
  engine::Image* bevel = ImageAt(button, "Bevel");
  engine::Image* outline = ImageAt(button, "Outline");
  engine::Image* topStroke = ImageAt(button, "TopStroke");
  engine::Image* top = ImageAt(button, "TopStroke/Top");
  // With one of the four images missing, nothing at all is changed.
  if (!bevel || !outline || !topStroke || !top) return;
  // With the default thicknesses a 200 by 100 button gets a 200 by 91 face and a 190 by 81 inner
  // area.
  Stretch(topStroke->rectTransform(), {0, bevelThickness}, {0, 0});
  float t = innerStrokeThickness;
  Stretch(top->rectTransform(), {t, t}, {-t, -t});
  float multiplier =
      RoundedImage::GetPpuMultiplier(roundness, MinDimension(engine::RectTransform::Of(button)), bevel->sprite.get());
  bevel->pixelsPerUnitMultiplier = multiplier;
  topStroke->pixelsPerUnitMultiplier = multiplier;
  UpdateRoundness(*outline, engine::RectTransform::Of(button), multiplier);
  // Measured against the face, not the button: in the example above the multiplier grows by 91/81,
  // about 1.12.
  UpdateRoundness(*top, topStroke->rectTransform(), multiplier);
}
