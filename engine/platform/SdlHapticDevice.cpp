/*
 * Finds the first SDL haptic device that can rumble and wraps it in an object that closes it
 * again.
 */
#include <SDL.h>

#include "engine/platform/HapticDevice.h"

namespace engine {

namespace {

// Owns the opened haptic and the subsystem initialization made by OpenSdlHapticDevice. The
// destructor gives them back in reverse order, the device before the subsystem.
class SdlHapticDevice : public HapticDevice {
 public:
  explicit SdlHapticDevice(SDL_Haptic* haptic) : haptic_(haptic) {}
  ~SdlHapticDevice() override {
    SDL_HapticClose(haptic_);
    SDL_QuitSubSystem(SDL_INIT_HAPTIC);
  }
  void Rumble(float strength, int milliseconds) override {
    SDL_HapticRumblePlay(haptic_, strength, static_cast<Uint32>(milliseconds));
  }
  void StopRumble() override { SDL_HapticRumbleStop(haptic_); }

 private:
  SDL_Haptic* haptic_;
};

}  // namespace

std::unique_ptr<HapticDevice> OpenSdlHapticDevice() {
  if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return nullptr;
  for (int i = 0; i < SDL_NumHaptics(); ++i) {
    SDL_Haptic* haptic = SDL_HapticOpen(i);
    if (!haptic) continue;
    // Support alone is not enough: SDL plays simple rumbles only after SDL_HapticRumbleInit has
    // succeeded. A device that fails either test is closed and the search goes on.
    if (SDL_HapticRumbleSupported(haptic) == SDL_TRUE && SDL_HapticRumbleInit(haptic) == 0)
      return std::make_unique<SdlHapticDevice>(haptic);
    SDL_HapticClose(haptic);
  }
  // No device took over the initialization above, so it is undone here.
  SDL_QuitSubSystem(SDL_INIT_HAPTIC);
  return nullptr;
}

}  // namespace engine
