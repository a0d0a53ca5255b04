#pragma once
// What the game knows of the display: size in pixels, dots per inch, refresh rate and the safe
// area (the part not covered by cut-outs). The window keeps it current; headless runs and tests
// see a portrait phone-sized screen.

#include <glm/glm.hpp>

namespace engine {

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;  // pixels from the bottom-left
  bool operator==(const Rect&) const = default;
};

class Screen {
 public:
  static constexpr int DEFAULT_WIDTH = 405;
  static constexpr int DEFAULT_HEIGHT = 900;

  static int width() { return State().width; }
  static int height() { return State().height; }
  static float dpi() { return State().dpi; }
  static int refreshRate() { return State().refreshRate; }
  // The whole screen on desktop; with the simulated cut-outs, a notch band at the top and a home
  // indicator band at the bottom are left out.
  static Rect safeArea();

  static void SetSize(int width, int height);
  static void SetDisplayInfo(float dpi, int refreshRate);
  static void SetSimulatedCutOuts(bool enabled) { State().cutOuts = enabled; }
  static void ResetToDefaults() { State() = {}; }

 private:
  struct Values {
    int width = DEFAULT_WIDTH;
    int height = DEFAULT_HEIGHT;
    float dpi = 160;
    int refreshRate = 60;
    bool cutOuts = false;
  };
  static Values& State();
};

}  // namespace engine
