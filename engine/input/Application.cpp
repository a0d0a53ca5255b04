/*
 * Keeps the process-wide paused and focused flags and the listeners told when they change. Notify
 * calls drop repeated values, store a new one and then announce it to the listeners of that kind.
 * Pause and focus listeners share one list and one id counter, so an id alone is enough to remove
 * either.
 */
#include "engine/input/Application.h"

#include <SDL2/SDL.h>

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

namespace {
struct Entry {
  int id;
  bool pause;  // else focus
  Application::Listener listener;
};

struct State {
  std::vector<Entry> listeners;
  int nextId = 1;
  bool paused = false;
  bool focused = true;
};

State& Current() {
  static State state;
  return state;
}

// Calls the listeners of one kind in the order they were added. Because it walks a copy, a
// listener removed during the announcement is still called this time, and one added waits for the
// next change. An exception from one listener does not stop the rest.
void Announce(bool pause, bool value) {
  // A copy: a listener may add or remove listeners.
  auto listeners = Current().listeners;
  for (const Entry& entry : listeners) {
    if (entry.pause != pause) continue;
    try {
      entry.listener(value);
    } catch (const std::exception& error) {
      Log::Exception(error, pause ? "Application pause listener" : "Application focus listener");
    }
  }
}
}  // namespace

int Application::AddPauseListener(Listener listener) {
  int id = Current().nextId++;
  Current().listeners.push_back({id, true, std::move(listener)});
  return id;
}

int Application::AddFocusListener(Listener listener) {
  int id = Current().nextId++;
  Current().listeners.push_back({id, false, std::move(listener)});
  return id;
}

void Application::RemoveListener(int id) {
  std::erase_if(Current().listeners, [id](const Entry& entry) { return entry.id == id; });
}

bool Application::isPaused() { return Current().paused; }
bool Application::isFocused() { return Current().focused; }

void Application::NotifyPaused(bool paused) {
  if (Current().paused == paused) return;
  // Stored before announcing, so a listener that asks isPaused() sees the new state.
  Current().paused = paused;
  Announce(true, paused);
}

void Application::NotifyFocused(bool focused) {
  if (Current().focused == focused) return;
  Current().focused = focused;
  Announce(false, focused);
}

void Application::ResetForTests() { Current() = {}; }

void Application::MoveToBackground() {
  SDL_Window* window = SDL_GL_GetCurrentWindow();
  if (!window) {
    Log::Message("The application would go to the background here");
    return;
  }
  SDL_MinimizeWindow(window);
}

}  // namespace engine
