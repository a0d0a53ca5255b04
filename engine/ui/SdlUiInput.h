#pragma once
// Feeds an event system from SDL: the left mouse button and touches as pointers (window pixels,
// flipped to start at the lower left), typed text and the editing keys; starts SDL text input
// while an input field edits.

#include <SDL2/SDL.h>

namespace engine {

class EventSystem;

namespace SdlUiInput {
// `windowHeight` in the same pixels as the mouse events.
void HandleEvent(const SDL_Event& event, EventSystem& events, int windowWidth, int windowHeight);
// Once per frame: text input runs exactly while the selected object wants it.
void SyncTextInput(const EventSystem& events);
}  // namespace SdlUiInput

}  // namespace engine
