#pragma once
// Feeds the event system from the engine's input: each touch (the mouse's left button is finger
// 0) as a pointer, the mouse's position for hovering, the editing keys while an input field edits,
// and SDL's typed text, which the input layer does not carry.

#include <SDL2/SDL.h>

namespace engine {

class EventSystem;
class InputSystem;

namespace UiInputBridge {
// Once per frame, after the input system has taken the frame's events.
void FeedFrame(const InputSystem& input, EventSystem& events);
// For each SDL event the host receives: passes on typed text.
void HandleSdlEvent(const SDL_Event& event, EventSystem& events);
// Once per frame: SDL text input runs exactly while the selected object wants typed text.
void SyncTextInput(const EventSystem& events);
}  // namespace UiInputBridge

}  // namespace engine
