#pragma once
// Scene-wide lighting and fog: a flat ambient colour and linear fog by distance from the camera.

#include <glm/glm.hpp>

namespace engine {

struct RenderSettings {
  glm::vec4 ambientColour{0.4f, 0.4f, 0.4f, 1};
  bool fog = false;
  glm::vec4 fogColour{0.5f, 0.5f, 0.5f, 1};
  float fogStartDistance = 0;
  float fogEndDistance = 300;  // fully fog-coloured from here on
};

}  // namespace engine
