#pragma once
// The game's window with its OpenGL ES 3.0 context, and the pump of its events.

#include <SDL2/SDL.h>

#include <functional>
#include <memory>
#include <string>

namespace engine {

struct WindowSettings {
  std::string title = "Tumbleball";
  int width = 405;   // portrait, like the phones the game is made for
  int height = 900;
  bool resizable = true;
  // Draws off screen through SDL's offscreen driver: no display needed (headless pictures, tests).
  bool offscreen = false;
};

class Window {
 public:
  // Opens the window; nothing (and a logged error) when no display or GL context can be had.
  static std::unique_ptr<Window> Open(const WindowSettings& settings);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Handles pending events; `onEvent` sees each one. Keeps `Screen` current. Returns false once
  // the window was closed.
  bool PumpEvents(const std::function<void(const SDL_Event&)>& onEvent = {});
  void Present();
  int width() const;
  int height() const;
  SDL_Window* sdlWindow() const { return window_; }

 private:
  Window(SDL_Window* window, SDL_GLContext context) : window_(window), context_(context) {}
  void UpdateScreen();
  SDL_Window* window_;
  SDL_GLContext context_;
};

}  // namespace engine
