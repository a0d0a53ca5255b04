/*
 * Sets only the horizontal repeat count, from the rect's shape and the vertical count already in
 * uvRect.
 */
#include "ui/framework/graphics/TiledTextureRawImage.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"

void TiledTextureRawImage::SizeToParent() {
  auto* image = gameObject().GetComponent<engine::RawImage>();
  if (!image) return;
  engine::UiRect r = engine::RectTransform::Of(gameObject()).rect();
  if (r.height <= 0) return;  // no shape to tile yet
  // A 400 by 100 rect with uv height 1 gets width 2.
  image->uvRect.width = (r.width / r.height) * 0.5f * image->uvRect.height;
}
