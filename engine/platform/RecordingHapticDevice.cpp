/*
 * Records each rumble with the engine's realtime clock reading, or 0 when no engine exists.
 */
#include "engine/host/Engine.h"
#include "engine/platform/HapticDevice.h"

namespace engine {

void RecordingHapticDevice::Rumble(float strength, int milliseconds) {
  double now = Engine::Exists() ? Engine::Get().clock().realtime() : 0;
  rumbles_.push_back({now, strength, milliseconds});
}

}  // namespace engine
