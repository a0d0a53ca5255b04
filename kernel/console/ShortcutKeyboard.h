#pragma once
// The keyboard as debug shortcuts see it: keys are SDL keycodes (SDLK_r, SDLK_PERIOD, ...), the
// desktop's ground truth, named with SDL's key names. The SDL keyboard is the default source;
// tests put a scripted one in its place.

#include <SDL2/SDL_keycode.h>

#include <string>
#include <vector>

using ShortcutKey = SDL_Keycode;

// The platform's name of a key ("R", "Left Shift", "["), as printed in shortcut errors and help.
std::string ShortcutKeyName(ShortcutKey key);

class ShortcutKeyboard {
 public:
  virtual ~ShortcutKeyboard() = default;
  // Called once at the start of each frame's reading, before any GetKeyDown.
  virtual void BeginFrame() {}
  // The key went down this frame.
  virtual bool GetKeyDown(ShortcutKey key) const = 0;
  // Left or right Shift is held.
  virtual bool IsShiftHeld() const = 0;
};

// Compares SDL's key state with last frame's; the host's event pump keeps that state current.
class SdlShortcutKeyboard final : public ShortcutKeyboard {
 public:
  void BeginFrame() override;
  bool GetKeyDown(ShortcutKey key) const override;
  bool IsShiftHeld() const override;

 private:
  std::vector<Uint8> previous_;
  std::vector<Uint8> current_;
};

