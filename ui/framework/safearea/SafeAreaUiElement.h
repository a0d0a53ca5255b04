#pragma once
// Keeps a rect clear of the screen's cut-outs and rounded corners: each edge the rect is anchored
// to moves inward by the safe-area inset on that side (in canvas units). The adjustment adds to
// the rect's placement, so each element is adjusted once.
#include "engine/scene/Component.h"
#include "engine/window/Screen.h"

namespace engine {
class RectTransform;
}

class SafeAreaUiElement final : public engine::Component {
  COMPONENT_TYPE(SafeAreaUiElement)
 public:
  static constexpr float ANDROID_NOTCHED_MARGIN_OFFSET = 0;
  static constexpr float IOS_NOTCHED_MARGIN_OFFSET = 20;
  static constexpr float NOTCHED_MARGIN_OFFSET_REFERENCE_HEIGHT = 1280;

  // Safe-area insets of each side, in canvas units.
  struct Insets {
    float top = 0, bottom = 0, left = 0, right = 0;
  };

  void Adjust();
  static engine::Rect GetSafeArea() { return engine::Screen::safeArea(); }

  // Canvas units per screen pixel for `rect`: the reference height of the nearest canvas scaler
  // on or above it over the screen's height, or 1 without a scaler.
  static float CanvasScale(const engine::RectTransform& rect);
  static Insets InsetsOf(engine::Rect safeArea, float screenWidth, float screenHeight, float canvasScale);
  // Moves the edges `rect` is anchored to; `notchMargin` is kept below the top edge's cut-out.
  static void ApplyInsets(engine::RectTransform& rect, const Insets& insets, float notchMargin);
  // The whole adjustment of one rect against the current screen.
  static void AdjustRect(engine::RectTransform& rect);
};
