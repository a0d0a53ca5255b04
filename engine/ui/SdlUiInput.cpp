/*
 * Translates SDL events into pointer, text and key input for the event system. Mouse and finger
 * positions are both brought to window pixels with y pointing up before they are fed. The text
 * input sync works the other way: it reads what the event system wants and switches SDL to match.
 */
#include "engine/ui/SdlUiInput.h"

#include "engine/ui/EventSystem.h"

namespace engine::SdlUiInput {

void HandleEvent(const SDL_Event& event, EventSystem& events, int windowWidth, int windowHeight) {
  auto mouseAt = [&](int x, int y) { return glm::vec2(x, windowHeight - y); };
  switch (event.type) {
    case SDL_MOUSEMOTION:
      // SDL can also report a touch as a mouse event; feeding both would make one touch act as two
      // pointers.
      if (event.motion.which == SDL_TOUCH_MOUSEID) return;  // touches come as finger events
      events.Feed({MOUSE_POINTER_ID, mouseAt(event.motion.x, event.motion.y), false, false});
      return;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return;
      events.Feed({MOUSE_POINTER_ID, mouseAt(event.button.x, event.button.y), event.type == SDL_MOUSEBUTTONDOWN,
                   event.type == SDL_MOUSEBUTTONUP});
      return;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION: {
      // Finger coordinates are fractions of the window: y = 0.25 in a 600 pixel high window
      // becomes 450.
      glm::vec2 p(event.tfinger.x * windowWidth, (1 - event.tfinger.y) * windowHeight);
      events.Feed({static_cast<int>(event.tfinger.fingerId), p, event.type == SDL_FINGERDOWN, event.type == SDL_FINGERUP});
      return;
    }
    case SDL_TEXTINPUT:
      events.FeedText(event.text.text);
      return;
    case SDL_KEYDOWN:
      if (event.key.keysym.sym == SDLK_BACKSPACE) events.FeedKey(UiKey::Backspace);
      if (event.key.keysym.sym == SDLK_RETURN || event.key.keysym.sym == SDLK_KP_ENTER) events.FeedKey(UiKey::Return);
      // Escape is passed on only while text is being edited; otherwise it is left unfed here.
      if (event.key.keysym.sym == SDLK_ESCAPE && events.WantsTextInput()) events.FeedKey(UiKey::Escape);
      return;
    default:
      return;
  }
}

void SyncTextInput(const EventSystem& events) {
  bool wanted = events.WantsTextInput();
  // Compares with SDL's own state, so start and stop are called only on a change.
  if (wanted != static_cast<bool>(SDL_IsTextInputActive())) wanted ? SDL_StartTextInput() : SDL_StopTextInput();
}

}  // namespace engine::SdlUiInput
