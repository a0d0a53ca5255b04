#pragma once
// One finger on the screen as seen in one frame.

#include <cstdint>
#include <glm/glm.hpp>

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

struct Touch {
  int32_t fingerId = 0;
  TouchPhase phase = TouchPhase::Cancelled;
  glm::vec2 position{0};       // pixels from the bottom-left
  glm::vec2 deltaPosition{0};  // since the previous frame
  float deltaTime = 0;         // seconds since the touch last changed

  bool IsDown() const { return phase == TouchPhase::Began || phase == TouchPhase::Moved || phase == TouchPhase::Stationary; }
};

}  // namespace engine
