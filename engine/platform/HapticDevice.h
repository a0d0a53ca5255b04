#pragma once
// A rumble motor: a strength from 0 to 1 for a number of milliseconds. A new rumble replaces the
// one under way.

#include <memory>
#include <vector>

namespace engine {

class HapticDevice {
 public:
  virtual ~HapticDevice() = default;
  virtual void Rumble(float strength, int milliseconds) = 0;
  virtual void StopRumble() = 0;
};

// The first device SDL can rumble with (a game controller or haptic device); null when there is none.
std::unique_ptr<HapticDevice> OpenSdlHapticDevice();

// Keeps every rumble with the engine's real time at which it was asked for, for tests.
class RecordingHapticDevice : public HapticDevice {
 public:
  struct Rumbling {
    double realtime;
    float strength;
    int milliseconds;
  };
  void Rumble(float strength, int milliseconds) override;
  void StopRumble() override { ++stops_; }

  const std::vector<Rumbling>& rumbles() const { return rumbles_; }
  int stops() const { return stops_; }

 private:
  std::vector<Rumbling> rumbles_;
  int stops_ = 0;
};

}  // namespace engine
