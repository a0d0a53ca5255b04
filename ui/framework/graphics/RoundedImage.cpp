/*
 * Turns a roundness into the image's pixels-per-unit multiplier, based on the shorter side of its
 * rectangle. SetRoundness and ForceUpdate recompute it at once on an active component, and the
 * first frame starts a routine that computes it twice.
 */
#include "ui/framework/graphics/RoundedImage.h"

#include <algorithm>

#include "engine/data/FieldReader.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

float ShorterSide(const engine::Image& image) {
  engine::UiRect r = image.rectTransform().rect();
  return std::min(r.width, r.height);
}

float PixelsPerUnit(const engine::Sprite* sprite) {
  return sprite ? sprite->pixelsPerUnit : engine::Image::REFERENCE_PIXELS_PER_UNIT;
}

// The sprite's own density cancels out, leaving 200 / (roundness * side) away from the lower
// limits. Roundness 0.5 on a side of 50 at 100 pixels per unit gives 2 * 400 / 100 = 8. The limits
// avoid a division by zero.
float RoundedImage::GetPpuMultiplier(float roundness, float minDimensions, const engine::Sprite* sprite) {
  float p = PixelsPerUnit(sprite);
  return std::max(0.0001f, (1 / std::max(0.001f, roundness)) * (p / std::max(0.001f, minDimensions) * 200)) / p;
}

// Inverts the formula before its final division by the sprite's density: in the example above, 800
// / 400 = 2 gives back 0.5. A value near zero counts as fully round.
float RoundedImage::GetRoundnessFromPpu(float ppu) const {
  if (ppu < 0.0001f) return 1;
  const auto* image = gameObject().GetComponent<engine::Image>();
  float p = PixelsPerUnit(image ? image->sprite.get() : nullptr);
  float d = std::max(0.001f, image ? ShorterSide(*image) : 0);
  return std::clamp(1 / std::max(0.001f, ppu / (p / d * 200)), 0.0f, 1.0f);
}

void RoundedImage::SetRoundness(float value) {
  roundness = value;
  // An inactive component only stores the value.
  if (isActiveAndEnabled()) Apply();
}

void RoundedImage::ForceUpdate() {
  if (isActiveAndEnabled()) Apply();
}

void RoundedImage::OnFirstFrame() { StartRoutine(ApplyTwice()); }

engine::Routine RoundedImage::ApplyTwice() {
  Apply();
  // The second pass picks up a rectangle whose size changed after the first one.
  co_await engine::NextFrame{};
  Apply();
}

void RoundedImage::Apply() {
  auto* image = gameObject().GetComponent<engine::Image>();
  if (!image) return;
  float multiplier = GetPpuMultiplier(roundness, ShorterSide(*image), image->sprite.get());
  // The mesh is rebuilt from these values whenever the canvas is batched.
  if (image->pixelsPerUnitMultiplier != multiplier) image->pixelsPerUnitMultiplier = multiplier;
}

void RoundedImage::ReadFields(engine::FieldReader& fields) { fields.Read("roundness", roundness); }
