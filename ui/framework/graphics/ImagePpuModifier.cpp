/*
 * Swaps the image's sprite for a private copy with scaled pixels per unit and keeps the original
 * to restore on destruction.
 */
#include "ui/framework/graphics/ImagePpuModifier.h"

#include "engine/data/FieldReader.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

void ImagePpuModifier::OnFirstFrame() {
  if (!createdSprite) CreateSprite();
}

void ImagePpuModifier::SetPpuScale(float scale) {
  ppuScale = scale;
  if (!createdSprite) CreateSprite();
}

float ImagePpuModifier::GetPpu() const {
  const auto* image = gameObject().GetComponent<engine::Image>();
  // Once the copy exists the image holds the scaled sprite, so the original is preferred. At 100
  // pixels per unit and a scale of 2 this gives 200; reading the copy would give 400.
  const engine::Sprite* sprite = originalSprite_ ? originalSprite_.get() : (image ? image->sprite.get() : nullptr);
  return (sprite ? sprite->pixelsPerUnit : engine::Image::REFERENCE_PIXELS_PER_UNIT) * ppuScale;
}

void ImagePpuModifier::CreateSprite() {
  auto* image = gameObject().GetComponent<engine::Image>();
  // createdSprite stays empty here, so a later SetPpuScale tries again.
  if (!image || !image->sprite) return;
  originalSprite_ = image->sprite;
  // Other images may share the sprite, so the change goes into a copy.
  createdSprite = std::make_shared<engine::Sprite>(*originalSprite_);
  createdSprite->pixelsPerUnit = originalSprite_->pixelsPerUnit * ppuScale;
  image->sprite = createdSprite;
}

void ImagePpuModifier::OnDestroy() {
  auto* image = gameObject().GetComponent<engine::Image>();
  // Restores only if the image still shows the copy; a sprite assigned since then is kept.
  if (image && createdSprite && image->sprite == createdSprite) image->sprite = originalSprite_;
  createdSprite.reset();
}

void ImagePpuModifier::ReadFields(engine::FieldReader& fields) { fields.Read("ppuScale", ppuScale); }
