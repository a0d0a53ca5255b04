/*
 * Turns one finger's touches into a stick reading that Step computes and the static getters hand
 * out. Step follows a single finger by its id: the first step that accepts it sets the origin, and
 * later ones pass its position to Drag, which derives the movement. When a finger that held the
 * stick is gone, Reset gives up its id, so the same step can already take up another finger.
 * Touches come through Input, so a replay can steer the stick too.
 */
#include "kernel/input/QJoystick.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/window/Screen.h"
#include "kernel/app/App.h"
#include "kernel/app/Singleton.h"
#include "kernel/events/CoreEvents.h"
#include "kernel/events/EventManager.h"
#include "kernel/input/Input.h"

engine::Handle<QJoystick> QJoystick::instance;

namespace {

constexpr float MIN_LENGTH = 1e-5f;

// Held inside the function so that it exists on first use, even if the test is set during static
// initialisation.
std::function<bool()>& PointerOverInterface() {
  static std::function<bool()> test;
  return test;
}

// The result points into `touches` and is valid only while that vector lives unchanged.
const engine::Touch* FollowedTouch(const std::vector<engine::Touch>& touches, int pointerId) {
  for (const engine::Touch& touch : touches)
    if (touch.fingerId == pointerId && touch.IsDown()) return &touch;
  return nullptr;
}

int NewPointer(const std::vector<engine::Touch>& touches) {
  for (const engine::Touch& touch : touches)
    if (touch.IsDown()) return touch.fingerId;
  return -1;
}

glm::vec2 UnitOrZero(glm::vec2 v) {
  float length = glm::length(v);
  return length > MIN_LENGTH ? v / length : glm::vec2(0);
}

const QJoystick* Current() { return QJoystick::instance.Get(); }

}  // namespace

void QJoystick::SetPointerOverInterfaceTest(std::function<bool()> test) { PointerOverInterface() = std::move(test); }

void QJoystick::OnFirstFrame() {
  Singleton::SetInstance(this, instance);
  // Held by value: later changes to the application's configuration do not reach this component.
  config = App::GetJoystickConfig();
  if (EventManager* events = EventManager::instance.Get())
    events->AddListener<Events::Core::PreUpdate>(this, [this] { Step(); });
}

void QJoystick::Step() {
  if (!config.enabled) return;
  std::vector<engine::Touch> touches = Input::touches();
  const engine::Touch* followed = FollowedTouch(touches, pointerId);
  if (!followed && mouseDown) Reset();
  if (!followed) startedOverInterface_ = false;
  // Pressed lasts for one step: the step that sets it returns before reaching Drag, and the next
  // one clears it here.
  if (followed && mouseDown && mousePressed) mousePressed = false;
  if (pointerId == -1) {
    pointerId = NewPointer(touches);
    followed = FollowedTouch(touches, pointerId);
  }
  // Scales with the screen height: a configured radius of 100 on a screen 2560 high becomes 100 *
  // 2560 / 1280 = 200.
  float radius = config.radius * (static_cast<float>(engine::Screen::height()) / REFERENCE_SCREEN_HEIGHT);
  if (!followed) return;
  glm::vec2 pointer = followed->position;
  pointerEndPosition = pointer;
  if (!mouseDown) {
    // Tested where the touch begins only: a touch begun over the interface never drags, however
    // far it moves afterwards.
    if (!startedOverInterface_) startedOverInterface_ = PointerOverInterface() && PointerOverInterface()();
    if (startedOverInterface_) return;
    pointerStartPosition = pointer;
    mouseDown = true;
    mousePressed = true;
    return;
  }
  Drag(pointer, radius);
}

// The start and end positions keep their last values; only flags, id and movement are cleared.
void QJoystick::Reset() {
  mouseDown = mouseDrag = mousePressed = false;
  pointerId = -1;
  pointerMovement = pointerMovementNormalized = glm::vec2(0);
}

void QJoystick::Drag(glm::vec2 pointer, float radius) {
  float distance = glm::distance(pointerStartPosition, pointer);
  // The movement is not rescaled past the dead zone: with radius 100 and dead zone 0.1, a distance
  // of 9 reads 0 and a distance of 10 reads 0.1.
  if (distance < radius * config.deadZone) {
    mouseDrag = false;
    pointerMovement = pointerMovementNormalized = glm::vec2(0);
    return;
  }
  mouseDrag = true;
  if (distance > radius) {
    glm::vec2 towardsStart = UnitOrZero(pointerStartPosition - pointer);
    // With radius 100, origin (0, 0) and pointer (150, 0), a dynamic stick pulls its origin along
    // to (50, 0), while a fixed one holds its knob at (100, 0). Both read a movement of length 1.
    if (config.dynamic)
      pointerStartPosition = pointer + towardsStart * radius;
    else
      pointerEndPosition = pointerStartPosition - towardsStart * radius;
  }
  glm::vec2 v = pointer - pointerStartPosition;
  float angle = std::atan2(v.y, v.x);
  pointerMovementNormalized = UnitOrZero(glm::vec2(std::cos(angle), std::sin(angle)));
  // A radius of 0 (a zero radius or screen height) reads no movement rather than 0 ÷ 0.
  pointerMovement = radius > 0 ? pointerMovementNormalized * (std::min(radius, glm::length(v)) / radius) : glm::vec2(0);
}

// Without a component the getters answer false, zero or the default configuration, so callers need
// no check of their own.
bool QJoystick::Enabled() { return Current() && Current()->config.enabled; }
bool QJoystick::Visible() { return Current() && Current()->config.enabled && Current()->config.show; }
float QJoystick::Alpha() { return Current() ? Current()->config.alpha : JoystickConfig{}.alpha; }
float QJoystick::Radius() { return Current() ? Current()->config.radius : JoystickConfig{}.radius; }
bool QJoystick::Down() { return Current() && Current()->mouseDown; }
bool QJoystick::Pressed() { return Current() && Current()->mousePressed; }
bool QJoystick::Dragging() { return Current() && Current()->mouseDrag; }
glm::vec2 QJoystick::Get() { return Current() ? Current()->pointerMovement : glm::vec2(0); }
glm::vec2 QJoystick::Normalized() { return Current() ? Current()->pointerMovementNormalized : glm::vec2(0); }
glm::vec2 QJoystick::StartPosition() { return Current() ? Current()->pointerStartPosition : glm::vec2(0); }
glm::vec2 QJoystick::EndPosition() { return Current() ? Current()->pointerEndPosition : glm::vec2(0); }
