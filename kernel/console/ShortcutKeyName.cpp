#include "kernel/console/ShortcutKeyName.h"

#include <SDL2/SDL_keyboard.h>

std::string ShortcutKeyName(engine::Key key) {
  // SDL's name lives in a buffer that the next call overwrites.
  std::string name = SDL_GetKeyName(static_cast<SDL_Keycode>(key));
  return name.empty() ? "Key code " + std::to_string(static_cast<int32_t>(key)) : name;
}
