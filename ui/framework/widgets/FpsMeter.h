#pragma once
// The frame-rate meter: every half second of unscaled time it shows the frames per second of
// that span, from strings built once, so an update allocates nothing.
#include <array>
#include <string>

#include "engine/scene/Handle.h"
#include "ui/framework/panels/UiElement.h"

namespace engine {
class Text;
}

class FpsMeter final : public UiElement {
  COMPONENT_TYPE(FpsMeter)
 public:
  static constexpr int MAX_CACHED_NUMBER = 120;
  static constexpr float UPDATE_INTERVAL = 0.5f;

  std::array<std::string, MAX_CACHED_NUMBER + 1> cachedNumberStrings;
  engine::Handle<engine::Text> text;

  // Rounded to the nearest whole number and kept within 0 to MAX_CACHED_NUMBER.
  static int FramesPerSecond(int frames, float seconds);

 protected:
  void OnFirstFrame() override;

 private:
  engine::Routine Count();
};
