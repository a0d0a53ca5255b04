#pragma once
// The framework's facade in front of touches, mouse buttons and keys: gameplay, panels and the
// joystick read input only through it. It can also record one pointer's movement during a run
// and replay it later in the same process, so a developer repeats a level with exactly the same
// steering; while a replay runs in a development build, the pointer questions are answered from
// the recording. Nothing of it is stored on disk.

#include <deque>
#include <string_view>
#include <vector>

#include "engine/input/Key.h"
#include "engine/input/Touch.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

class Input : public engine::Component {
  COMPONENT_TYPE(Input)
 public:
  enum class State { IDLE = 0, RECORD = 1, REPLAY = 2 };

  // One recorded sample.
  struct TouchEvent {
    float time = 0;  // seconds since the run started
    engine::Touch touch;
    // Same time, phase, position, delta position and delta time; every other field zero.
    TouchEvent GetCopy() const;
  };

  static engine::Handle<Input> instance;

  // Pointer and key questions; forwarded to the platform unless a replay answers them.
  static int touchCount();
  static std::vector<engine::Touch> touches();
  static engine::Touch GetTouch(int index);
  static glm::vec2 mousePosition();
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  static bool GetKey(engine::Key key);
  static bool GetKeyDown(engine::Key key);
  static bool GetKeyUp(engine::Key key);
  static float GetAxis(std::string_view axis);

  // Replays answer the facade's questions only in development builds (the desktop editor's
  // place); a build for a device forwards unchanged. Tests switch it.
  static bool IsDevelopmentBuild();
  static void SetDevelopmentBuild(bool development);

  void StartRecording();
  void StopRecording(bool win);
  void StartReplaying(bool forceLoad);

  State state = State::IDLE;
  float timer = 0;
  std::vector<TouchEvent> recordEvents;
  std::deque<TouchEvent> replayEvents;
  int recordingLevel = 0;
  bool touchDown = false;
  engine::Touch currentTouch;
  bool recordingLoaded = false;

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  static const Input* Replaying();
  void Listen();
  void RegisterShortcuts();
  void RecordStep();
  void ReplayStep();
};
