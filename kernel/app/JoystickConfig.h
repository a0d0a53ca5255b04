#pragma once
// The on-screen joystick's settings, kept in the application configuration; the member
// initialisers are the defaults for a configuration that sets none.

namespace engine {
class FieldReader;
}

struct JoystickConfig {
  bool enabled = false;
  bool dynamic = true;  // the origin follows a finger that goes beyond the radius
  float radius = 50;    // pixels on a screen 1280 pixels high
  float deadZone = 0.1f;
  bool show = false;
  float alpha = 1;

  void ReadFields(const engine::FieldReader& fields);
};
