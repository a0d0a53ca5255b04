/*
 * Translates SDL events into the engine's own input events, flipping positions to a bottom-left
 * origin. Finger events go through a process-wide id table: a press adds the finger, motion looks
 * it up and a lift removes it, so every finger event must pass here in order.
 */
#include "engine/input/InputEvent.h"

#include <SDL2/SDL.h>

#include "engine/input/FingerIds.h"

namespace engine {

namespace {
// SDL counts y downwards from the top: on a screen 1080 high, y 100 becomes 980.
glm::vec2 FromTopLeft(float x, float y, int screenHeight) { return {x, static_cast<float>(screenHeight) - y}; }

// SDL numbers left, middle and right 1, 2 and 3, while the engine uses 0 for left, 1 for right and
// 2 for middle. Further buttons keep SDL's number, from 4 up, so they cannot collide with these.
int32_t MouseButton(uint8_t sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    default: return sdlButton;
  }
}

// One table for the process: SDL's finger ids are unique per touch device, not per window.
FingerIds& Fingers() {
  static FingerIds fingers;
  return fingers;
}

FingerIds::Key FingerKey(const SDL_TouchFingerEvent& finger) { return {finger.touchId, finger.fingerId}; }
}  // namespace

std::optional<InputEvent> FromSdlEvent(const SDL_Event& event, int screenWidth, int screenHeight) {
  // SDL gives finger positions as fractions of the window, so they are scaled to pixels before the
  // flip. On a 1920 by 1080 screen, (0.5, 0.25) becomes (960, 810).
  auto fingerPosition = [&] {
    return FromTopLeft(event.tfinger.x * static_cast<float>(screenWidth), event.tfinger.y * static_cast<float>(screenHeight),
                       screenHeight);
  };
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.which == SDL_TOUCH_MOUSEID) return std::nullopt;  // the finger events carry it
      return InputEvent{event.type == SDL_MOUSEBUTTONDOWN ? InputEventType::MouseDown : InputEventType::MouseUp,
                        MouseButton(event.button.button),
                        FromTopLeft(static_cast<float>(event.button.x), static_cast<float>(event.button.y), screenHeight)};
    case SDL_MOUSEMOTION:
      // SDL also reports touches as mouse motion; passing these on would move finger 0 along with
      // the real finger.
      if (event.motion.which == SDL_TOUCH_MOUSEID) return std::nullopt;
      return InputEvent{InputEventType::MouseMove, 0,
                        FromTopLeft(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y), screenHeight)};
    case SDL_FINGERDOWN:
      return InputEvent{InputEventType::FingerDown, Fingers().Press(FingerKey(event.tfinger)), fingerPosition()};
    case SDL_FINGERUP:
      // A lift without a known press has no id to report, so it is dropped.
      if (auto id = Fingers().Release(FingerKey(event.tfinger)))
        return InputEvent{InputEventType::FingerUp, *id, fingerPosition()};
      return std::nullopt;
    case SDL_FINGERMOTION:
      if (auto id = Fingers().Find(FingerKey(event.tfinger)))
        return InputEvent{InputEventType::FingerMove, *id, fingerPosition()};
      return std::nullopt;
    case SDL_KEYDOWN:
      // Auto-repeat is dropped so that a held key counts as pressed once.
      if (event.key.repeat) return std::nullopt;
      return InputEvent{InputEventType::KeyDown, event.key.keysym.sym, {}};
    case SDL_KEYUP:
      return InputEvent{InputEventType::KeyUp, event.key.keysym.sym, {}};
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST: return InputEvent{InputEventType::FocusLost, 0, {}};
        case SDL_WINDOWEVENT_FOCUS_GAINED: return InputEvent{InputEventType::FocusGained, 0, {}};
        case SDL_WINDOWEVENT_MINIMIZED: return InputEvent{InputEventType::Minimised, 0, {}};
        case SDL_WINDOWEVENT_RESTORED: return InputEvent{InputEventType::Restored, 0, {}};
        default: return std::nullopt;
      }
    default: return std::nullopt;
  }
}

}  // namespace engine
