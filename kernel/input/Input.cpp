/*
 * Answers the game's questions about touch, mouse and keys, from the platform or from a recorded
 * run. While recording, OnFrame stores a touch sample each frame, stamped with a timer that the
 * Start event sets to zero; while replaying, it plays back the samples whose time has come.
 * Replaying picks the source for touch and mouse queries. The recording is kept in memory and is
 * replayed only on the level it was made on.
 */
#include "kernel/input/Input.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/host/Engine.h"
#include "engine/input/InputSystem.h"
#include "kernel/app/Singleton.h"
#include "kernel/console/DebugConsole.h"
#include "kernel/console/DebugShortcuts.h"
#include "kernel/events/CoreEvents.h"
#include "kernel/events/EventManager.h"
#include "kernel/events/ProgressionEvents.h"
#include "kernel/messages/MessageManager.h"

engine::Handle<Input> Input::instance;

namespace {
#ifdef NDEBUG
bool developmentBuild = false;
#else
bool developmentBuild = true;
#endif

// A panel over everything (an ad) holds the game's input: the game then reads none.
bool GameInputHeld() {
  // Without a current input system the input counts as not held.
  const engine::InputSystem* input = engine::InputSystem::Current();
  return input && input->isGameInputHeld();
}

// Null both when there is no input system and when input is held, so each query falls back to
// zero, false or an empty list.
engine::InputSystem* Platform() { return GameInputHeld() ? nullptr : engine::InputSystem::Current(); }

float ScaledFrameDelta() { return engine::Engine::Exists() ? engine::Engine::Get().clock().deltaTime() : 0; }

int32_t CommonLevel() {
  return MessageManager::instance ? MessageManager::instance->AskInt("CommonLevel") : 0;
}

void RaiseStart() {
  if (EventManager::instance) EventManager::instance->Call<Events::Progression::Start>();
}
}  // namespace

// Copies just the fields that RecordStep fills; the rest of the touch keeps its defaults.
Input::TouchEvent Input::TouchEvent::GetCopy() const {
  TouchEvent copy;
  copy.time = time;
  copy.touch.phase = touch.phase;
  copy.touch.position = touch.position;
  copy.touch.deltaPosition = touch.deltaPosition;
  copy.touch.deltaTime = touch.deltaTime;
  return copy;
}

bool Input::IsDevelopmentBuild() { return developmentBuild; }
void Input::SetDevelopmentBuild(bool development) { developmentBuild = development; }

// Null unless a replay should answer. While a panel holds the input this is null and so is
// Platform, so the game reads neither source.
const Input* Input::Replaying() {
  const Input* self = instance.Get();
  return self && developmentBuild && self->state == State::REPLAY && !GameInputHeld() ? self : nullptr;
}

int Input::touchCount() {
  if (const Input* replay = Replaying()) return replay->touchDown ? 1 : 0;
  return Platform() ? Platform()->touchCount() : 0;
}

std::vector<engine::Touch> Input::touches() {
  if (const Input* replay = Replaying())
    return replay->touchDown ? std::vector<engine::Touch>{replay->currentTouch} : std::vector<engine::Touch>{};
  return Platform() ? Platform()->touches() : std::vector<engine::Touch>{};
}

engine::Touch Input::GetTouch(int index) {
  // A replay has a single touch, so the index is ignored, as the mouse queries ignore the button.
  if (const Input* replay = Replaying()) return replay->currentTouch;
  return Platform() ? Platform()->GetTouch(index) : engine::Touch{};
}

glm::vec2 Input::mousePosition() {
  if (const Input* replay = Replaying()) return replay->currentTouch.position;
  return Platform() ? Platform()->mousePosition() : glm::vec2(0);
}

bool Input::GetMouseButton(int button) {
  if (const Input* replay = Replaying()) return replay->currentTouch.IsDown();
  return Platform() && Platform()->GetMouseButton(button);
}

bool Input::GetMouseButtonDown(int button) {
  if (const Input* replay = Replaying()) return replay->currentTouch.phase == engine::TouchPhase::Began;
  return Platform() && Platform()->GetMouseButtonDown(button);
}

bool Input::GetMouseButtonUp(int button) {
  if (const Input* replay = Replaying()) return replay->currentTouch.phase == engine::TouchPhase::Ended;
  return Platform() && Platform()->GetMouseButtonUp(button);
}

// Keys and axes have no replay branch: the samples hold only a touch, so these come from the
// platform even during a replay.
bool Input::GetKey(engine::Key key) { return Platform() && Platform()->GetKey(key); }
bool Input::GetKeyDown(engine::Key key) { return Platform() && Platform()->GetKeyDown(key); }
bool Input::GetKeyUp(engine::Key key) { return Platform() && Platform()->GetKeyUp(key); }
float Input::GetAxis(std::string_view axis) { return Platform() ? Platform()->GetAxis(axis) : 0; }

void Input::OnCreate() { Singleton::SetInstance(this, instance); }

void Input::OnFirstFrame() {
  state = State::IDLE;
  Listen();
  RegisterShortcuts();
  recordingLoaded = false;
}

void Input::Listen() {
  // Without the bus the timer is not reset by Start, and a recording ends only when X is pressed
  // again.
  if (!EventManager::instance) {
    engine::Log::Error("No event bus: input recording cannot follow the run", ToString());
    return;
  }
  EventManager& bus = *EventManager::instance;
  // A replay ends here, when the level is set up again, not when its samples run out.
  bus.AddListener<Events::Core::Init>(this, [this] {
    if (state == State::REPLAY) state = State::IDLE;
  });
  bus.AddListener<Events::Progression::Start>(this, [this] { timer = 0; });
  bus.AddListener<Events::Progression::Win>(this, [this] {
    if (state == State::RECORD) StopRecording(true);
  });
  bus.AddListener<Events::Progression::Fail>(this, [this] {
    if (state == State::RECORD) StopRecording(false);
  });
}

void Input::RegisterShortcuts() {
  // The shortcut lists are static and can outlive this component, so the actions hold a handle and
  // test it instead of capturing a raw pointer.
  engine::Handle<Input> self(this);
  DebugShortcuts::Add(engine::Key::X, "Start recording input", [self] {
    if (self) self->StartRecording();
  });
  DebugShortcuts::Add(
      engine::Key::Z, "Start replaying input",
      [self] {
        if (self) self->StartReplaying(false);
      },
      [self] {
        if (self) self->StartReplaying(true);
      });
}

void Input::OnFrame() {
  // The timer advances before the step, so recorded stamps and replay checks both include the
  // current frame's time.
  timer += ScaledFrameDelta();
  if (state == State::REPLAY)
    ReplayStep();
  else if (state == State::RECORD)
    RecordStep();
}

void Input::StartRecording() {
  // The same key starts and stops a recording.
  if (state == State::RECORD) {
    StopRecording(true);
    return;
  }
  state = State::RECORD;
  recordingLevel = CommonLevel();
  // Raised before the first sample, because the Start listener sets the timer to zero and that
  // sample should be stamped 0.
  RaiseStart();
  recordEvents.clear();
  RecordStep();
  engine::Log::Message("Recording started", ToString());
}

void Input::StopRecording(bool /*win*/) {
  recordingLoaded = true;
  state = State::IDLE;
  engine::Log::Message("Recording finished", ToString());
}

void Input::StartReplaying(bool /*forceLoad*/) {
  if (!recordingLoaded) return;
  // On another level this only asks the console to load the right one. The replay does not begin
  // by itself; it has to be requested again.
  if (CommonLevel() != recordingLevel) {
    DebugConsole::Execute("level " + std::to_string(recordingLevel));
    return;
  }
  state = State::REPLAY;
  replayEvents.clear();
  // ReplayStep removes samples as it plays them, so it works on copies and the recording can be
  // replayed again.
  for (const TouchEvent& sample : recordEvents) replayEvents.push_back(sample.GetCopy());
  RaiseStart();
  engine::Log::Message("Replaying", ToString());
}

void Input::RecordStep() {
  engine::InputSystem* platform = Platform();
  TouchEvent sample;
  sample.time = timer;
  sample.touch.position = platform ? platform->mousePosition() : glm::vec2(0);
  bool withDelta = false;
  // The press is tested before the held button, since a button that has just gone down may also
  // read as held and its Began would be lost.
  if (platform && platform->GetMouseButtonDown(0)) {
    sample.touch.phase = engine::TouchPhase::Began;
  } else if (platform && platform->GetMouseButton(0)) {
    sample.touch.phase = engine::TouchPhase::Moved;
    withDelta = true;
  } else if (platform && platform->GetMouseButtonUp(0)) {
    sample.touch.phase = engine::TouchPhase::Ended;
  } else {
    // Frames without a touch are stored too, as Cancelled, so the replay also repeats the pauses
    // and the pointer position.
    sample.touch.phase = engine::TouchPhase::Cancelled;
  }
  if (withDelta && !recordEvents.empty()) {
    // The movement since the previous sample: from (100, 200) to (110, 195) gives (10, -5). The
    // first sample has nothing to compare with and keeps the default.
    sample.touch.deltaPosition = sample.touch.position - recordEvents.back().touch.position;
    sample.touch.deltaTime = ScaledFrameDelta();
  }
  recordEvents.push_back(sample);
}

void Input::ReplayStep() {
  if (replayEvents.empty()) return;
  std::vector<TouchEvent> batch;
  // Takes all samples now due, as replay frames can be longer than recorded ones: at 0.05, samples
  // stamped 0.02 and 0.04 are taken and one at 0.06 waits.
  while (!replayEvents.empty() && replayEvents.front().time <= timer) {
    batch.push_back(replayEvents.front());
    replayEvents.pop_front();
  }
  // With nothing due, the last touch stays current.
  if (batch.empty()) return;
  bool allMoved = std::all_of(batch.begin(), batch.end(),
                              [](const TouchEvent& e) { return e.touch.phase == engine::TouchPhase::Moved; });
  // The game sees one touch a frame, so a run of moves is merged to keep the whole distance: (3,
  // 0) and (4, 1) become (7, 1) at the last position.
  if (batch.size() > 1 && allMoved) {
    glm::vec2 sum(0);
    for (const TouchEvent& e : batch) sum += e.touch.deltaPosition;
    batch.back().touch.deltaPosition = sum;
  }
  currentTouch = batch.back().touch;
  touchDown = currentTouch.IsDown();
}
