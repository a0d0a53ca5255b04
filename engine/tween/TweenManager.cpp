/*
 * Keeps Animation records in reusable slots, hands out ids made of an index and a generation, and
 * advances the top-level animations from a frame hook in creation order. Children of a sequence
 * are skipped there and refuse direct control, since their sequence drives them. A kill marks the
 * slot dead and raises its generation, so old ids stop resolving at once. The slot is cleared and
 * put back on the free list when the outermost Busy scope ends, which keeps records intact while
 * callbacks run.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"

namespace engine {

namespace {
constexpr const char* LOG_CONTEXT = "TweenManager";
}

TweenManager::Busy::~Busy() {
  // Scopes nest, as when Kill calls Complete and that calls KillNow; just the outermost one, which
  // brings the depth to 0, releases slots.
  if (--manager_.busyDepth_ == 0) manager_.ReleaseDead();
}

TweenManager::TweenManager(Engine& engine, Capacity capacity) : engine_(engine), random_(std::random_device{}()) {
  SetCapacity(capacity);
  // The hook captures `this`, so the destructor has to remove it.
  hookId_ = engine_.AddHook(FramePhase::Animate, [this] { Update(); });
}

TweenManager::~TweenManager() { engine_.RemoveHook(hookId_); }

TweenManager& TweenManager::Install(Engine& engine, Capacity capacity) {
  if (TweenManager* existing = engine.GetModule<TweenManager>()) {
    // A second install keeps the manager and its running tweens and merely adjusts the capacity.
    existing->SetCapacity(capacity);
    return *existing;
  }
  return engine.AddModule(std::make_unique<TweenManager>(engine, capacity));
}

TweenManager* TweenManager::Find() {
  TweenManager* manager = Engine::Exists() ? Engine::Get().GetModule<TweenManager>() : nullptr;
  if (!manager) Log::Error("No tween manager is running: the tween is not made", LOG_CONTEXT);
  return manager;
}

void TweenManager::SetCapacity(Capacity capacity) {
  // At least 1 of each, because growth works by doubling and 0 would stay 0.
  capacity_ = {std::max(capacity.tweens, 1), std::max(capacity.sequences, 1)};
  size_t total = static_cast<size_t>(capacity_.tweens + capacity_.sequences);
  // Lower indices are handed out first, so early tweens sit together in memory.
  std::vector<uint32_t> added;
  while (slots_.size() < total) {
    added.push_back(static_cast<uint32_t>(slots_.size()));
    slots_.Grow();
  }
  // Indices are taken from the back, so new ones go to the front in reverse: three fresh slots are
  // stored as 2, 1, 0 and 0 is used first. Slots freed earlier stay ahead of new ones.
  free_.insert(free_.begin(), added.rbegin(), added.rend());
  order_.reserve(total);
  dead_.reserve(total);
  free_.reserve(total);
}

void TweenManager::GrowIfNeeded(bool isSequence) {
  int& limit = isSequence ? capacity_.sequences : capacity_.tweens;
  int live = isSequence ? liveSequences_ : liveTweens_;
  if (live < limit) return;
  Log::Warning(std::string(isSequence ? "Sequence" : "Tween") + " capacity of " + std::to_string(limit) +
                   " reached: growing to " + std::to_string(limit * 2),
               LOG_CONTEXT);
  Capacity grown = capacity_;
  (isSequence ? grown.sequences : grown.tweens) = limit * 2;
  SetCapacity(grown);
}

TweenId TweenManager::Allocate(bool isSequence) {
  GrowIfNeeded(isSequence);
  if (free_.empty()) {  // slots still held by tweens killed during this frame
    free_.push_back(static_cast<uint32_t>(slots_.size()));
    slots_.Grow();
  }
  uint32_t index = free_.back();
  free_.pop_back();
  Animation& slot = slots_[index];
  slot.alive = true;
  slot.isSequence = isSequence;
  (isSequence ? liveSequences_ : liveTweens_)++;
  // The generation ties the id to this use of the slot; a later tween in the same slot gets a
  // different one.
  TweenId id{index, slot.generation};
  order_.push_back(id);
  return id;
}

TweenId TweenManager::CreateTween(std::unique_ptr<TweenValue> value, float duration) {
  TweenId id = Allocate(false);
  Animation& tween = slots_[id.index];
  tween.value = std::move(value);
  tween.duration = std::max(duration, 0.0f);
  return id;
}

TweenId TweenManager::CreateSequence() { return Allocate(true); }

Animation* TweenManager::Get(TweenId id) {
  if (id.index >= slots_.size()) return nullptr;
  Animation& slot = slots_[id.index];
  return slot.alive && slot.generation == id.generation ? &slot : nullptr;
}

const Animation* TweenManager::Get(TweenId id) const { return const_cast<TweenManager*>(this)->Get(id); }

void TweenManager::ReleaseDead() {
  // Clearing a slot destroys its callbacks, which may themselves kill tweens: pop one at a time.
  while (!dead_.empty()) {
    uint32_t index = dead_.back();
    dead_.pop_back();
    Animation& slot = slots_[index];
    // The generation must survive the reset, or an old id could match a new tween. The index is
    // freed after the clearing, so code run by a callback's destructor cannot be given this slot
    // halfway.
    uint32_t generation = slot.generation;
    slot = Animation();
    slot.generation = generation;
    free_.push_back(index);
  }
}

// Children go with their sequence without firing onKill, and nested sequences are followed down to
// their own parts.
void TweenManager::KillChildrenSilently(Animation& sequence) {
  for (SequenceItem& item : sequence.items) {
    if (!item.child) continue;
    Animation* child = Get(*item.child);
    if (!child) continue;
    child->alive = false;
    // When the counter wraps around, 0 is skipped.
    if (++child->generation == 0) child->generation = 1;
    (child->isSequence ? liveSequences_ : liveTweens_)--;
    dead_.push_back(item.child->index);
    if (child->isSequence) KillChildrenSilently(*child);
  }
}

void TweenManager::KillNow(TweenId id) {
  Busy busy(*this);
  Animation* animation = Get(id);
  if (!animation) return;
  // The tween is marked dead before onKill runs, so a callback that kills the same id again finds
  // nothing and returns.
  animation->alive = false;
  if (++animation->generation == 0) animation->generation = 1;
  (animation->isSequence ? liveSequences_ : liveTweens_)--;
  if (animation->isSequence) KillChildrenSilently(*animation);
  dead_.push_back(id.index);
  FireCallback(animation->onKill);  // the slot stays intact until `busy` ends
}

void TweenManager::Finish(TweenId id) {
  // Completion comes before the kill, so onComplete precedes onKill.
  if (Fire(id, &Animation::onComplete)) KillNow(id);
}

bool TweenManager::IsTopLevel(TweenId id, const char* operation) {
  Animation* animation = Get(id);
  // A dead id is refused silently; a tween inside a sequence is refused with a warning.
  if (!animation) return false;
  if (animation->parent == NO_PARENT) return true;
  Log::Warning(std::string("A tween inside a sequence follows its sequence: ") + operation + " ignored", LOG_CONTEXT);
  return false;
}

void TweenManager::Update() {
  Busy busy(*this);
  const Clock& clock = engine_.clock();
  // Tweens made by callbacks during this pass start with the next frame.
  size_t count = order_.size();
  for (size_t i = 0; i < count; ++i) {
    TweenId id = order_[i];
    Animation* animation = Get(id);
    if (!animation || animation->parent != NO_PARENT) continue;
    // WasSet tells a tween whose object has died from one that was never linked. The test comes
    // before the `playing` test so that a paused tween is dropped with its object too.
    if (animation->link.WasSet() && !animation->link) {
      KillNow(id);
      continue;
    }
    if (!animation->playing) continue;
    try {
      Advance(id, animation->timeMode == TimeMode::Game ? clock.deltaTime() : clock.unscaledDeltaTime());
    } catch (const std::exception& error) {
      // A target that throws is gone for good: drop its tween, keep the others running.
      Log::Exception(error, LOG_CONTEXT);
      KillNow(id);
    }
  }
  // Dead ids and new children are removed after the loop, because erasing during it would shift
  // the indices still to be visited.
  std::erase_if(order_, [this](TweenId id) {
    const Animation* animation = Get(id);
    return !animation || animation->parent != NO_PARENT;
  });
}

bool TweenManager::IsPlaying(TweenId id) const {
  // Climbs to the outermost sequence, whose `playing` flag decides for everything inside it.
  const Animation* animation = Get(id);
  while (animation && animation->parent != NO_PARENT) animation = &slots_[animation->parent];
  return animation && animation->playing;
}

void TweenManager::Play(TweenId id) {
  if (IsTopLevel(id, "play")) Get(id)->playing = true;
}

void TweenManager::Pause(TweenId id) {
  if (IsTopLevel(id, "pause")) Get(id)->playing = false;
}

void TweenManager::Restart(TweenId id, bool includeDelay) {
  Busy busy(*this);
  if (!IsTopLevel(id, "restart")) return;
  // A tween that has not started has nothing to rewind. If the rewind reports false, the fields
  // below are left alone; otherwise the record is looked up again after it.
  if (Get(id)->started && !RewindToStart(id)) return;
  Animation* animation = Get(id);
  animation->loop = 0;
  animation->position = 0;
  animation->loopEntered = false;
  // Without the delay, it is marked as already served and play begins at once.
  animation->delayDone = !includeDelay;
  animation->delayElapsed = 0;
  animation->playing = true;
}

void TweenManager::Goto(TweenId id, float time, bool andPlay) {
  Busy busy(*this);
  if (!IsTopLevel(id, "goto")) return;
  Animation* animation = Get(id);
  animation->delayDone = true;
  if (!animation->started) Startup(*animation);
  double duration = animation->duration;
  double target = std::max(0.0, static_cast<double>(time));
  // With a duration of 2 and 3 loops, a target of 5 gives loop 2 at position 1. A target of 7 is
  // past the full 6, so it lands on loop 2 at position 2, the end of the last loop and not the
  // start of a fourth.
  bool reachesEnd = !animation->IsEndless() && target >= animation->FullDuration();
  int loop = 0;
  double position = 0;
  if (reachesEnd) {
    loop = animation->loops - 1;
    position = duration;
  } else if (duration > 0) {
    loop = static_cast<int>(target / duration);
    position = target - loop * duration;
  }
  // Same loop and same position count as forward.
  bool forward = loop > animation->loop || (loop == animation->loop && position >= animation->position);
  if (!MoveTo(id, loop, position, forward, false)) return;
  Get(id)->playing = andPlay;
  if (reachesEnd) Finish(id);
}

void TweenManager::Complete(TweenId id) {
  Busy busy(*this);
  if (!IsTopLevel(id, "complete")) return;
  Animation* animation = Get(id);
  // An endless tween has no last loop to jump to, so it is left running.
  if (animation->IsEndless()) return;
  animation->delayDone = true;
  if (!animation->started) Startup(*animation);
  if (!MoveTo(id, animation->loops - 1, animation->duration, true, false)) return;
  Finish(id);
}

void TweenManager::Kill(TweenId id, bool complete) {
  Busy busy(*this);
  if (!IsTopLevel(id, "kill")) return;
  if (complete) Complete(id);
  // After a successful Complete the id is already dead and this does nothing. It still removes an
  // endless tween, which Complete leaves alone.
  KillNow(id);
}

int TweenManager::KillTarget(const void* target, bool complete) {
  if (!target) return 0;
  Busy busy(*this);
  int killed = 0;
  // The count is taken first, so tweens that callbacks create meanwhile are not visited. Access by
  // index also stays valid if order_ reallocates.
  size_t count = order_.size();
  for (size_t i = 0; i < count; ++i) {
    const Animation* animation = Get(order_[i]);
    if (!animation || animation->parent != NO_PARENT || animation->target != target) continue;
    Kill(order_[i], complete);
    ++killed;
  }
  return killed;
}

bool TweenManager::AddToSequence(TweenId sequenceId, float time, TweenId childId) {
  Animation* sequence = Get(sequenceId);
  Animation* child = Get(childId);
  // The checks all come before the first change, so a refused part leaves both animations as they
  // were.
  if (!sequence || !child) {
    Log::Error("A dead tween cannot be added to a sequence", LOG_CONTEXT);
    return false;
  }
  if (sequence->started || sequence->parent != NO_PARENT) {
    Log::Error("A sequence cannot change once it plays or sits inside another sequence", LOG_CONTEXT);
    return false;
  }
  if (childId == sequenceId || child->parent != NO_PARENT || child->started) {
    Log::Error("A tween joins one sequence only, before it starts playing", LOG_CONTEXT);
    return false;
  }
  child->parent = sequenceId.index;
  // The delay becomes part of the position on the timeline. At time 2 with delay 0.5 and a full
  // duration of 1, the part starts at 2.5, the sequence lasts at least 3.5, and lastInsertTime is
  // 2.
  float start = std::max(time, 0.0f) + child->delay;
  child->delay = 0;
  child->delayDone = true;
  child->playing = true;
  // This must precede the FullDuration call below, which needs a finite number of loops.
  if (child->IsEndless()) child->loops = 1;  // a sequence needs an end for each of its parts
  sequence->items.push_back({start, childId, {}});
  sequence->duration = std::max(sequence->duration, static_cast<float>(start + child->FullDuration()));
  sequence->lastInsertTime = std::max(time, 0.0f);
  return true;
}

}  // namespace engine
