/*
 * Turns queued or replayed events into the input state that the game reads during one frame. An
 * Input hook calls BeginFrame, which picks the frame's events, records them if asked, clears what
 * lasted only one frame and then applies the events in order. Mouse and fingers feed the same
 * touch list, the left button acting as finger 0. Focus and window events are passed on to
 * Application.
 */
#include "engine/input/InputSystem.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/input/Application.h"

namespace engine {

namespace {
constexpr int32_t MOUSE_FINGER = 0;
constexpr float MOUSE_AXIS_SCALE = 0.1f;  // pixels of pointer movement per axis unit
}  // namespace

InputSystem& InputSystem::Install(Engine& engine) {
  // The constructor is private, so make_unique cannot reach it. The engine owns the module, and
  // the hook below refers to it, so the hook must not outlive it.
  auto& input = engine.AddModule(std::unique_ptr<InputSystem>(new InputSystem()));
  input.engine_ = &engine;
  input.hookId_ = engine.AddHook(FramePhase::Input, [&input, &engine] {
    input.BeginFrame(engine.clock().unscaledDeltaTime());
  });
  return input;
}

InputSystem* InputSystem::Current() { return Engine::Exists() ? Engine::Get().GetModule<InputSystem>() : nullptr; }

InputSystem::~InputSystem() {
  if (engine_) engine_->RemoveHook(hookId_);
}

void InputSystem::StartRecording(InputRecorder recorder) {
  recorder_.emplace(std::move(recorder));
  recordedFrames_ = 0;
}

void InputSystem::StartReplay(InputReplay replay) {
  replay_.emplace(std::move(replay));
  recordedFrames_ = 0;
}

Touch InputSystem::GetTouch(int index) const {
  if (index < 0 || index >= touchCount()) return {};
  return touches_[static_cast<size_t>(index)];
}

float InputSystem::GetAxis(std::string_view axis) const {
  auto pair = [&](Key plus, Key plusAlt, Key minus, Key minusAlt) {
    // Each side counts once however many of its keys are held: Right with D gives 1, Right with
    // Left gives 0.
    return float((GetKey(plus) || GetKey(plusAlt)) - (GetKey(minus) || GetKey(minusAlt)));
  };
  if (axis == "Horizontal") return pair(Key::Right, Key::D, Key::Left, Key::A);
  if (axis == "Vertical") return pair(Key::Up, Key::W, Key::Down, Key::S);
  // A pointer movement of 30 pixels to the right reads as 3.
  if (axis == "Mouse X") return mouseDelta_.x * MOUSE_AXIS_SCALE;
  if (axis == "Mouse Y") return mouseDelta_.y * MOUSE_AXIS_SCALE;
  Log::Error("Input axis " + std::string(axis) + " is not set up");
  return 0;
}

void InputSystem::BeginFrame(float deltaTime) {
  std::vector<InputEvent> events;
  if (replay_) {
    events = replay_->Frame(recordedFrames_);
    // Live events are thrown away during a replay, so they cannot pile up or mix with the recorded
    // ones.
    queued_.clear();
  } else {
    // The swap leaves the queue empty before anything is applied, so an event queued by a listener
    // while applying waits for the next frame.
    events.swap(queued_);
  }
  // Events are written after the source is chosen, so recording during a replay captures the
  // replayed events.
  if (recorder_) recorder_->WriteFrame(recordedFrames_, events);
  ++recordedFrames_;

  // Ageing must come before the new events, otherwise touches that begin or end in this frame
  // would be reset or removed before the game saw them.
  AgeTouches(deltaTime);
  mouseDown_ = mouseUp_ = 0;
  mouseDelta_ = {0, 0};
  keysDown_.clear();
  keysUp_.clear();
  for (const InputEvent& event : events) Apply(event);
}

void InputSystem::AgeTouches(float deltaTime) {
  // An ended touch stays visible for the frame in which it ended and goes at the start of the
  // next.
  std::erase_if(touches_, [](const Touch& t) { return !t.IsDown(); });
  for (Touch& touch : touches_) {
    // The time since the touch last changed: restarts after a frame in which it began or moved.
    bool changed = touch.phase == TouchPhase::Began || touch.phase == TouchPhase::Moved;
    // With frames of 0.016 s, a touch that began last frame and then rests reads 0.016 now and
    // 0.032 in the next frame.
    touch.deltaTime = changed ? deltaTime : touch.deltaTime + deltaTime;
    touch.phase = TouchPhase::Stationary;
    touch.deltaPosition = {0, 0};
  }
}

Touch* InputSystem::FindTouch(int32_t id) {
  auto it = std::find_if(touches_.begin(), touches_.end(), [id](const Touch& t) { return t.fingerId == id; });
  return it == touches_.end() ? nullptr : &*it;
}

void InputSystem::PressFinger(int32_t id, glm::vec2 position) {
  // There is one entry per finger id, so a lift and a new press within one frame reuse the entry
  // instead of adding a second.
  if (Touch* existing = FindTouch(id)) {
    existing->phase = TouchPhase::Began;
    existing->position = position;
    return;
  }
  touches_.push_back({id, TouchPhase::Began, position, {0, 0}, 0});
}

void InputSystem::MoveFinger(int32_t id, glm::vec2 position) {
  Touch* touch = FindTouch(id);
  if (!touch || !touch->IsDown()) return;
  // Several moves in one frame add up: from x 100 to 110 and then 125 gives 25.
  touch->deltaPosition += position - touch->position;
  touch->position = position;
  // A touch that begins and moves in the same frame stays Began, so the game does not miss its
  // start.
  if (touch->phase != TouchPhase::Began) touch->phase = TouchPhase::Moved;
}

void InputSystem::LiftFinger(int32_t id, glm::vec2 position) {
  Touch* touch = FindTouch(id);
  if (!touch) return;
  touch->deltaPosition += position - touch->position;
  touch->position = position;
  touch->phase = TouchPhase::Ended;
}

void InputSystem::Apply(const InputEvent& event) {
  const int button = event.code;
  // Left, right and middle become bits 1, 2 and 4. Any other button gets no bit: it changes no
  // button state but still updates the pointer position.
  const unsigned bit = button >= 0 && button < MOUSE_BUTTONS ? 1u << button : 0u;
  switch (event.type) {
    case InputEventType::MouseDown:
      mouseHeld_ |= bit;
      mouseDown_ |= bit;
      mousePosition_ = event.position;
      if (button == 0) PressFinger(MOUSE_FINGER, event.position);
      break;
    case InputEventType::MouseUp:
      mouseHeld_ &= ~bit;
      mouseUp_ |= bit;
      mousePosition_ = event.position;
      if (button == 0) LiftFinger(MOUSE_FINGER, event.position);
      break;
    case InputEventType::MouseMove:
      mouseDelta_ += event.position - mousePosition_;
      mousePosition_ = event.position;
      // Finger 0 exists only through the left button, so moving the pointer without it leaves the
      // touches alone.
      if (mouseHeld_ & 1u) MoveFinger(MOUSE_FINGER, event.position);
      break;
    case InputEventType::FingerDown: PressFinger(event.code, event.position); break;
    case InputEventType::FingerMove: MoveFinger(event.code, event.position); break;
    case InputEventType::FingerUp: LiftFinger(event.code, event.position); break;
    case InputEventType::KeyDown:
      keysHeld_.insert(event.code);
      keysDown_.insert(event.code);
      break;
    case InputEventType::KeyUp:
      // Only the held set loses the key. A key pressed and released within one frame therefore
      // still reads as down and up in that frame, though not as held.
      keysHeld_.erase(event.code);
      keysUp_.insert(event.code);
      break;
    case InputEventType::FocusLost:
      // Focus is announced before pause, so a focus listener that checks isPaused() here still
      // sees the earlier pause state.
      Application::NotifyFocused(false);
      Application::NotifyPaused(true);
      break;
    case InputEventType::FocusGained:
      Application::NotifyFocused(true);
      Application::NotifyPaused(false);
      break;
    case InputEventType::Minimised: Application::NotifyPaused(true); break;
    case InputEventType::Restored: Application::NotifyPaused(false); break;
  }
}

}  // namespace engine
