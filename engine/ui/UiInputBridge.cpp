/*
 * Translates polled input and SDL events into calls on the event system; text input and key
 * feeding both hang on WantsTextInput.
 */
#include "engine/ui/UiInputBridge.h"

#include "engine/input/InputSystem.h"
#include "engine/ui/EventSystem.h"

namespace engine::UiInputBridge {

void FeedFrame(const InputSystem& input, EventSystem& events) {
  bool anyTouch = false;
  for (const Touch& touch : input.touches()) {
    anyTouch = true;
    bool ended = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Cancelled;
    // A resting finger has nothing new to report, but it has already set anyTouch and so still
    // holds back the mouse hover.
    if (touch.phase == TouchPhase::Stationary) continue;
    events.Feed({touch.fingerId, touch.position, touch.phase == TouchPhase::Began, ended});
  }
  // Hovering is the mouse's alone, and only while no finger (or button) is down.
  if (!anyTouch) events.Feed({MOUSE_POINTER_ID, input.mousePosition(), false, false});
  if (!events.WantsTextInput()) return;
  if (input.GetKeyDown(Key::Backspace)) events.FeedKey(UiKey::Backspace);
  if (input.GetKeyDown(Key::Return)) events.FeedKey(UiKey::Return);
  if (input.GetKeyDown(Key::Escape)) events.FeedKey(UiKey::Escape);
}

void HandleSdlEvent(const SDL_Event& event, EventSystem& events) {
  if (event.type == SDL_TEXTINPUT) events.FeedText(event.text.text);
}

void SyncTextInput(const EventSystem& events) {
  bool wanted = events.WantsTextInput();
  // Acts only on a change, so SDL is not told to start or stop again each frame.
  if (wanted == static_cast<bool>(SDL_IsTextInputActive())) return;
  if (wanted)
    SDL_StartTextInput();
  else
    SDL_StopTextInput();
}

}  // namespace engine::UiInputBridge
