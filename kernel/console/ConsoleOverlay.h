#pragma once
// Draws the console's log window over the game with Dear ImGui (SDL2 and OpenGL ES 3 backends) and
// feeds it the window's events. Exists only with a window; its drawing runs in the Render phase,
// added after every other Render hook. The backquote key opens and closes the log window.

#include <SDL2/SDL.h>

#include "engine/host/Engine.h"
#include "engine/input/Key.h"

class ConsoleOverlay final : public engine::EngineModule {
 public:
  static constexpr engine::Key TOGGLE_KEY = engine::Key::BackQuote;

  // `window` must have a current OpenGL ES 3 context and outlive this overlay.
  ConsoleOverlay(engine::Engine& engine, SDL_Window* window);
  ~ConsoleOverlay() override;
  ConsoleOverlay(const ConsoleOverlay&) = delete;
  ConsoleOverlay& operator=(const ConsoleOverlay&) = delete;

  // Sees every event of the host's pump; true when the open log window took it from the game.
  bool HandleEvent(const SDL_Event& event);

 private:
  void Render();

  engine::Engine& engine_;
  int hookId_ = 0;
};

