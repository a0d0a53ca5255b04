/*
 * Keeps one set of display values for the whole process, made on first use and shared by the
 * setters and getters.
 */
#include "engine/window/Screen.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Proportions of a tall phone's notch and home-indicator bands.
constexpr float TOP_CUT_OUT = 0.05f;
constexpr float BOTTOM_CUT_OUT = 0.03f;
}  // namespace

Screen::Values& Screen::State() {
  static Values values;
  return values;
}

Rect Screen::safeArea() {
  const Values& v = State();
  auto w = static_cast<float>(v.width), h = static_cast<float>(v.height);
  if (!v.cutOuts) return {0, 0, w, h};
  // Rounded to whole pixels: 405 x 900 loses 45 at the top and 27 at the bottom, leaving {0, 27,
  // 405, 828}.
  float top = std::round(h * TOP_CUT_OUT), bottom = std::round(h * BOTTOM_CUT_OUT);
  return {0, bottom, w, h - top - bottom};
}

void Screen::SetSize(int width, int height) {
  // At least one pixel, so dividing by the size stays possible.
  State().width = std::max(width, 1);
  State().height = std::max(height, 1);
}

void Screen::SetDisplayInfo(float dpi, int refreshRate) {
  if (dpi > 0) State().dpi = dpi;
  if (refreshRate > 0) State().refreshRate = refreshRate;
}

}  // namespace engine
