#pragma once
// One slot of the tween manager: a tween or a sequence with its settings, callbacks and play
// state. Internal to engine/tween; game code holds a Tween or Sequence handle instead.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenModes.h"
#include "engine/tween/TweenValue.h"

namespace engine {

// An index into the manager's slots and the generation it had when the handle was made.
struct TweenId {
  uint32_t index = 0;
  uint32_t generation = 0;  // 0 is never live
  bool operator==(const TweenId&) const = default;
};

using TweenCallback = std::function<void()>;

struct SequenceItem {
  float time = 0;                 // where it starts on the sequence's timeline
  std::optional<TweenId> child;   // a tween or sequence, or else a callback
  TweenCallback callback;
};

constexpr uint32_t NO_PARENT = UINT32_MAX;

struct Animation {
  uint32_t generation = 1;
  bool alive = false;
  bool isSequence = false;
  uint32_t parent = NO_PARENT;  // the sequence that plays it

  // Settings.
  float duration = 0;  // one loop
  float delay = 0;
  int loops = 1;       // -1: endless
  LoopType loopType = LoopType::Restart;
  TimeMode timeMode = TimeMode::Game;
  Ease ease = Ease::Unset;
  std::optional<float> amplitude;
  float period = 0;
  std::optional<AnimationCurve> curve;  // eases by a keyframed curve instead of `ease`
  bool relative = false;
  const void* target = nullptr;
  Handle<GameObject> link;

  TweenCallback onStart, onUpdate, onStepComplete, onComplete, onKill;

  // Play state.
  bool playing = true;
  bool delayDone = false;
  float delayElapsed = 0;
  bool started = false;     // start values captured
  bool startFired = false;  // onStart called
  bool atEnd = false;       // a child that a sequence has played to its end
  bool loopEntered = false; // callbacks at the start of this loop have been passed
  int loop = 0;
  double position = 0;      // within the current loop, 0 to duration

  std::unique_ptr<TweenValue> value;  // tweens only
  std::vector<SequenceItem> items;    // sequences only, in insertion order
  float lastInsertTime = 0;           // where Join puts the next item

  bool IsEndless() const { return loops < 0; }
  double FullDuration() const { return IsEndless() ? duration : static_cast<double>(duration) * loops; }
};

}  // namespace engine
