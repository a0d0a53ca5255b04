#pragma once
// One raw input happening, in the engine's own terms, so frames of input can be queued, recorded
// to a file and replayed without SDL. Positions are pixels from the bottom-left of the screen.

#include <cstdint>
#include <glm/glm.hpp>
#include <optional>

union SDL_Event;

namespace engine {

enum class InputEventType : uint8_t {
  MouseDown,
  MouseUp,
  MouseMove,
  FingerDown,
  FingerUp,
  FingerMove,
  KeyDown,
  KeyUp,
  FocusLost,
  FocusGained,
  Minimised,
  Restored,
};

struct InputEvent {
  InputEventType type = InputEventType::MouseMove;
  int32_t code = 0;  // mouse button (0 left, 1 right, 2 middle), finger id, or key code
  glm::vec2 position{0};
  bool operator==(const InputEvent&) const = default;
};

// The engine's event for an SDL event; nothing for events input does not care about.
std::optional<InputEvent> FromSdlEvent(const SDL_Event& event, int screenWidth, int screenHeight);

}  // namespace engine
