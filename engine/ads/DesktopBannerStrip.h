#pragma once
// The banner the desktop stand-in shows: a strip of the standard 320 x 50 phone units (scaled by
// the display's dots per inch), at the bottom centre of the screen above the safe area's inset,
// on a kept canvas of its own.

#include <string>

#include "engine/scene/Component.h"

namespace engine {

class DesktopBannerStrip final : public Component {
  COMPONENT_TYPE(DesktopBannerStrip)

 public:
  static constexpr float WIDTH_UNITS = 320;
  static constexpr float HEIGHT_UNITS = 50;
  static constexpr float UNITS_DPI = 160;  // one phone unit is one pixel at this density
  static constexpr int SORTING_ORDER = 31000;

  static Handle<DesktopBannerStrip> Open(const std::string& adUnit);

  // The strip's place in screen pixels, from the bottom left.
  struct Placement {
    float x, y, width, height;
  };
  static Placement PlaceOnScreen();

 protected:
  void OnLateFrame() override;

 private:
  void Build(const std::string& adUnit);
  void Place();
};

}  // namespace engine
