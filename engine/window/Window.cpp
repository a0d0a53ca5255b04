/*
 * Owns SDL's video subsystem, one window and its GL context, and passes size and display data on
 * to Screen. Open builds the three in order and undoes the earlier ones when a later one fails;
 * the destructor releases them in reverse.
 */
#include "engine/window/Window.h"

#include "engine/core/Log.h"
#include "engine/window/Screen.h"

namespace engine {

std::unique_ptr<Window> Window::Open(const WindowSettings& settings) {
  // Must come before the initialisation, which picks the driver; the override priority also beats
  // an environment variable.
  if (settings.offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    Log::Error(std::string("No display: ") + SDL_GetError());
    return nullptr;
  }
  // These attributes apply to windows and contexts made afterwards, so they precede both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  Uint32 flags = SDL_WINDOW_OPENGL | (settings.offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN) |
                 (settings.resizable ? SDL_WINDOW_RESIZABLE : 0);
  SDL_Window* window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        settings.width, settings.height, flags);
  if (!window) {
    Log::Error(std::string("Cannot open a window: ") + SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  SDL_GLContext context = SDL_GL_CreateContext(window);
  if (!context) {
    Log::Error(std::string("Cannot create an OpenGL ES 3.0 context: ") + SDL_GetError());
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  // Off screen, swapping does not wait for a display refresh; otherwise it asks for one refresh
  // per swap.
  SDL_GL_SetSwapInterval(settings.offscreen ? 0 : 1);
  auto opened = std::unique_ptr<Window>(new Window(window, context));
  opened->UpdateScreen();
  return opened;
}

Window::~Window() {
  SDL_GL_DeleteContext(context_);
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool Window::PumpEvents(const std::function<void(const SDL_Event&)>& onEvent) {
  bool open = true;
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    // The loop goes on after a quit, so `onEvent` still gets the events queued behind it.
    if (event.type == SDL_QUIT) open = false;
    // Updated before `onEvent` runs, so a handler already reads the new size from Screen.
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) UpdateScreen();
    if (onEvent) onEvent(event);
  }
  return open;
}

void Window::Present() { SDL_GL_SwapWindow(window_); }

void Window::UpdateScreen() {
  Screen::SetSize(width(), height());
  int display = SDL_GetWindowDisplayIndex(window_);
  float dpi = 0;
  // A failed query gives 0, which SetDisplayInfo ignores, keeping the value it had.
  if (display < 0 || SDL_GetDisplayDPI(display, &dpi, nullptr, nullptr) != 0) dpi = 0;
  SDL_DisplayMode mode{};
  int refresh = display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 ? mode.refresh_rate : 0;
  Screen::SetDisplayInfo(dpi, refresh);  // unknown values keep the defaults
}

int Window::width() const {
  int w = 0, h = 0;
  // Counts the pixels GL draws into, which can differ from the window's size in screen units.
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return w;
}

int Window::height() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return h;
}

}  // namespace engine
