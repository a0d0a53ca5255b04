/*
 * Converts the safe area from screen pixels to canvas units, with the scale the adjusted elements
 * use, and writes it as position and size.
 */
#include "ui/framework/safearea/SafeAreaIndicator.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/safearea/SafeAreaUiElement.h"

void SafeAreaIndicator::OnFirstFrame() {
  auto& rect = engine::RectTransform::Of(gameObject());
  float k = SafeAreaUiElement::CanvasScale(rect);
  engine::Rect safe = SafeAreaUiElement::GetSafeArea();
  rect.anchoredPosition = glm::vec2(safe.x, safe.y) * k;
  // sizeDelta equals the size only while the rect's anchors coincide.
  rect.sizeDelta = glm::vec2(safe.width, safe.height) * k;
}
