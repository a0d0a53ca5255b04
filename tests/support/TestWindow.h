#pragma once
// One offscreen GL window for the whole test program, never closed: the software driver leaks a
// little on every context it tears down and unloads itself, which the leak checker would blame on
// the test without being able to name the driver.

#include <SDL2/SDL.h>

#include "engine/window/Window.h"

namespace testing_support {

// Opens the window on first use; later calls resize it to the size asked for. Null without GL.
inline engine::Window* SharedTestWindow(int width, int height) {
  static engine::Window* window = engine::Window::Open({"test", width, height, false, true}).release();
  if (window && (window->width() != width || window->height() != height))
    SDL_SetWindowSize(window->sdlWindow(), width, height);
  return window;
}

}  // namespace testing_support
