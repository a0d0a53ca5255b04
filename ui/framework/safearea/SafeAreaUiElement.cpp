/*
 * Moves interface elements inside the screen's safe area. The area in pixels becomes four insets
 * in canvas units, and each inset shifts the rect only if it is anchored to that edge. The shifts
 * add to the current offsets, so Adjust must run just once per element.
 */
#include "ui/framework/safearea/SafeAreaUiElement.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

namespace {
const engine::CanvasScaler* ScalerOf(const engine::RectTransform& rect) {
  return rect.gameObject().GetComponentInParent<engine::CanvasScaler>();
}
}  // namespace

void SafeAreaUiElement::Adjust() { AdjustRect(engine::RectTransform::Of(gameObject())); }

// Canvas units per screen pixel: a reference height of 1280 on a screen 2560 high gives 0.5.
float SafeAreaUiElement::CanvasScale(const engine::RectTransform& rect) {
  const engine::CanvasScaler* scaler = ScalerOf(rect);
  return scaler ? scaler->referenceResolution.y / static_cast<float>(engine::Screen::height()) : 1;
}

SafeAreaUiElement::Insets SafeAreaUiElement::InsetsOf(engine::Rect s, float screenWidth, float screenHeight,
                                                      float k) {
  // y counts from the bottom. With k 0.5 and a screen 2560 high, a safe area at y 60 and 2380 high
  // leaves 120 pixels above and 60 below: insets of 60 and 30.
  return {(screenHeight - (s.y + s.height)) * k, s.y * k, s.x * k, (screenWidth - (s.x + s.width)) * k};
}

void SafeAreaUiElement::ApplyInsets(engine::RectTransform& rect, const Insets& insets, float notchMargin) {
  // Anchors apart on an axis mean the rect stretches there, so just the touched edge moves;
  // otherwise the whole rect shifts.
  bool stretchedY = rect.anchorMin.y != rect.anchorMax.y;
  bool stretchedX = rect.anchorMin.x != rect.anchorMax.x;
  // Skipped at inset 0, or the margin alone would push the edge outward.
  if (insets.top != 0 && rect.anchorMax.y == 1) {
    float shift = notchMargin - insets.top;
    if (stretchedY)
      rect.SetOffsetMax(rect.offsetMax() + glm::vec2(0, shift));
    else
      rect.anchoredPosition.y += shift;
  }
  if (insets.bottom != 0 && rect.anchorMin.y == 0) {
    if (stretchedY)
      rect.SetOffsetMin(rect.offsetMin() + glm::vec2(0, insets.bottom));
    else
      rect.anchoredPosition.y += insets.bottom;
  }
  if (insets.left != 0 && rect.anchorMin.x == 0) {
    if (stretchedX)
      rect.SetOffsetMin(rect.offsetMin() + glm::vec2(insets.left, 0));
    else
      rect.anchoredPosition.x += insets.left;
  }
  if (insets.right != 0 && rect.anchorMax.x == 1) {
    if (stretchedX)
      rect.SetOffsetMax(rect.offsetMax() - glm::vec2(insets.right, 0));
    else
      rect.anchoredPosition.x -= insets.right;
  }
}

void SafeAreaUiElement::AdjustRect(engine::RectTransform& rect) {
  const engine::CanvasScaler* scaler = ScalerOf(rect);
  float k = CanvasScale(rect);
  // The margin the notch keeps below it; zero on Android, the only target here.
  float margin = scaler ? scaler->referenceResolution.y * ANDROID_NOTCHED_MARGIN_OFFSET /
                              NOTCHED_MARGIN_OFFSET_REFERENCE_HEIGHT
                        : 0;
  auto width = static_cast<float>(engine::Screen::width()), height = static_cast<float>(engine::Screen::height());
  ApplyInsets(rect, InsetsOf(GetSafeArea(), width, height, k), margin);
}
