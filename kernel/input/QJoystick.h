#pragma once
// A virtual analogue stick from a finger drag that starts outside the interface: the origin where
// the finger went down, the knob, and a movement of length 0 to 1 with a dead zone. Configured
// by the application configuration and off by default; updated once per frame before the
// components' own frame work.

#include <functional>
#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "kernel/app/JoystickConfig.h"

class QJoystick : public engine::Component {
  COMPONENT_TYPE(QJoystick)

 public:
  using Config = JoystickConfig;
  static constexpr float REFERENCE_SCREEN_HEIGHT = 1280;

  static engine::Handle<QJoystick> instance;

  // The panel framework's pointer-over-interface test; without one the pointer is never over it.
  static void SetPointerOverInterfaceTest(std::function<bool()> test);

  static bool Enabled();
  static bool Visible();
  static float Alpha();
  static float Radius();  // as configured, not scaled to the screen
  static bool Down();
  static bool Pressed();
  static bool Dragging();
  static glm::vec2 Get();
  static glm::vec2 Normalized();
  static glm::vec2 StartPosition();
  static glm::vec2 EndPosition();

  bool IsDown() const { return mouseDown; }
  bool IsPressed() const { return mousePressed; }

  // One update, as on each Events.Core.PreUpdate.
  void Step();

  Config config;
  int pointerId = 0;
  bool mouseDown = false;
  bool mouseDrag = false;
  bool mousePressed = false;
  glm::vec2 pointerStartPosition{0};
  glm::vec2 pointerEndPosition{0};
  glm::vec2 pointerMovement{0};
  glm::vec2 pointerMovementNormalized{0};

 protected:
  void OnFirstFrame() override;

 private:
  void Reset();
  void Drag(glm::vec2 pointer, float radius);

  // The followed touch began over the interface; it cannot start a drag until it is lifted.
  bool startedOverInterface_ = false;
};
