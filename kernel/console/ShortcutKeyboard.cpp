/*
 * Finds key presses by comparing two snapshots of SDL's key state, so a second BeginFrame in the
 * same frame would make them equal and lose the presses.
 */
#include "kernel/console/ShortcutKeyboard.h"

#include <SDL2/SDL_keyboard.h>

std::string ShortcutKeyName(ShortcutKey key) {
  // SDL's name lives in a buffer that the next call overwrites.
  std::string name = SDL_GetKeyName(key);
  return name.empty() ? "Unknown key " + std::to_string(key) : name;
}

void SdlShortcutKeyboard::BeginFrame() {
  int count = 0;
  const Uint8* state = SDL_GetKeyboardState(&count);
  previous_.swap(current_);
  current_.assign(state, state + count);
  // On the first frame the old snapshot is empty; zeros give it the same index range, and keys
  // already held count as pressed.
  if (previous_.size() != current_.size()) previous_.assign(current_.size(), 0);
}

bool SdlShortcutKeyboard::GetKeyDown(ShortcutKey key) const {
  SDL_Scancode scancode = SDL_GetScancodeFromKey(key);
  auto index = static_cast<size_t>(scancode);
  if (scancode == SDL_SCANCODE_UNKNOWN || index >= current_.size()) return false;
  return current_[index] && !previous_[index];
}

bool SdlShortcutKeyboard::IsShiftHeld() const { return (SDL_GetModState() & KMOD_SHIFT) != 0; }

