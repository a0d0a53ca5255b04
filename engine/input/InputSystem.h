#pragma once
// The platform's input as the game sees it in one frame: touches (the left mouse button is
// finger 0), mouse buttons and position, keys down, held and up, and a few axes. Raw events are
// queued as they arrive and applied together in the engine's Input phase, so every frame sees
// one consistent state; a recording writes each frame's events to a file and a replay feeds a
// file's events instead of the live ones.

#include <map>
#include <optional>
#include <set>
#include <string_view>
#include <vector>

#include "engine/host/Engine.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputRecording.h"
#include "engine/input/Key.h"
#include "engine/input/Touch.h"

namespace engine {

class InputSystem : public EngineModule {
 public:
  static constexpr int MOUSE_BUTTONS = 3;

  // Adds the input system to the engine and hooks it into the Input phase.
  static InputSystem& Install(Engine& engine);
  // The current engine's input system; nothing when none is installed.
  static InputSystem* Current();
  ~InputSystem() override;

  // An event for the next frame.
  void Queue(const InputEvent& event) { queued_.push_back(event); }
  void StartRecording(InputRecorder recorder);
  // From now on live events are ignored and the replay's are used, frame by frame.
  void StartReplay(InputReplay replay);
  bool isReplaying() const { return replay_.has_value(); }

  int touchCount() const { return static_cast<int>(touches_.size()); }
  const std::vector<Touch>& touches() const { return touches_; }
  // The touch at `index`; a cancelled empty touch when there is none.
  Touch GetTouch(int index) const;

  glm::vec2 mousePosition() const { return mousePosition_; }
  bool GetMouseButton(int button) const { return Bit(mouseHeld_, button); }
  bool GetMouseButtonDown(int button) const { return Bit(mouseDown_, button); }
  bool GetMouseButtonUp(int button) const { return Bit(mouseUp_, button); }

  bool GetKey(Key key) const { return keysHeld_.contains(static_cast<int32_t>(key)); }
  bool GetKeyDown(Key key) const { return keysDown_.contains(static_cast<int32_t>(key)); }
  bool GetKeyUp(Key key) const { return keysUp_.contains(static_cast<int32_t>(key)); }
  // "Horizontal" and "Vertical" (arrows or WASD, -1..1), "Mouse X" and "Mouse Y" (pointer
  // movement this frame); an unknown axis logs an error and reads 0.
  float GetAxis(std::string_view axis) const;

  // While held (by a panel over everything, such as an ad), the game's own reading of input sees
  // nothing; the interface still gets the pointer. Holds nest.
  void HoldGameInput() { ++gameInputHolds_; }
  void ReleaseGameInput() {
    if (gameInputHolds_ > 0) --gameInputHolds_;
  }
  bool isGameInputHeld() const { return gameInputHolds_ > 0; }

  // Applies the queued (or replayed) events as this frame's input; the engine calls it.
  void BeginFrame(float deltaTime);

 private:
  InputSystem() = default;
  static bool Bit(unsigned bits, int button) { return button >= 0 && button < MOUSE_BUTTONS && (bits >> button) & 1u; }
  void AgeTouches(float deltaTime);
  void Apply(const InputEvent& event);
  void PressFinger(int32_t id, glm::vec2 position);
  void MoveFinger(int32_t id, glm::vec2 position);
  void LiftFinger(int32_t id, glm::vec2 position);
  Touch* FindTouch(int32_t id);

  Engine* engine_ = nullptr;
  int hookId_ = 0;
  std::vector<InputEvent> queued_;
  std::optional<InputRecorder> recorder_;
  std::optional<InputReplay> replay_;
  int64_t recordedFrames_ = 0;

  std::vector<Touch> touches_;
  glm::vec2 mousePosition_{0};
  glm::vec2 mouseDelta_{0};
  unsigned mouseHeld_ = 0, mouseDown_ = 0, mouseUp_ = 0;
  std::set<int32_t> keysHeld_, keysDown_, keysUp_;
  int gameInputHolds_ = 0;
};

}  // namespace engine
