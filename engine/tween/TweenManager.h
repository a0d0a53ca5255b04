#pragma once
// The engine module that owns and plays every tween and sequence. Slots are preallocated for the
// capacity set at start and grow past it with a warning; handles are slot indices with a
// generation, so a handle reads as dead once its tween is gone. Each frame, in the Animate phase,
// the top-level tweens advance in creation order on game or unscaled time; tweens inside a
// sequence are played by it. Callbacks may create or kill any tween, their own included: slots
// freed meanwhile are recycled only once no callback is running.

#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "engine/host/Engine.h"
#include "engine/tween/Animation.h"
#include "engine/tween/AnimationSlots.h"

namespace engine {

// Live tweens and sequences that fit before the storage grows.
struct TweenCapacity {
  int tweens = 400;
  int sequences = 150;
};

class TweenManager final : public EngineModule {
 public:
  using Capacity = TweenCapacity;

  explicit TweenManager(Engine& engine, Capacity capacity = {});
  ~TweenManager() override;
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  // Adds the manager to `engine`, or gives the one it has, with `capacity` reserved either way.
  static TweenManager& Install(Engine& engine, Capacity capacity = {});
  // The manager of the running engine, or null (logged) when there is none.
  static TweenManager* Find();

  // Reserves slots for this many live tweens and sequences; more still work, with a warning.
  void SetCapacity(Capacity capacity);
  Capacity capacity() const { return capacity_; }
  // The ease of tweens that set none (Ease::Unset); out-quad unless changed.
  void SetDefaultEase(Ease ease) { defaultEase_ = ease == Ease::Unset ? Ease::OutQuad : ease; }
  Ease defaultEase() const { return defaultEase_; }
  // The unseeded generator behind shakes.
  std::mt19937& random() { return random_; }

  // Advances every playing top-level tween by its clock's delta; the Animate hook calls it.
  void Update();

  int liveTweenCount() const { return liveTweens_; }
  int liveSequenceCount() const { return liveSequences_; }

  TweenId CreateTween(std::unique_ptr<TweenValue> value, float duration);
  TweenId CreateSequence();
  // The live animation of `id`, or null.
  Animation* Get(TweenId id);
  const Animation* Get(TweenId id) const;

  // Alive and not paused; a part of a sequence plays while its outermost sequence does.
  bool IsPlaying(TweenId id) const;

  // Control of top-level animations; tweens inside a sequence follow their sequence only.
  void Play(TweenId id);
  void Pause(TweenId id);
  // Back to the start values and playing again, with the delay again when `includeDelay`.
  void Restart(TweenId id, bool includeDelay = true);
  // To `time` seconds into the loops (the delay not counted); plays on when `andPlay`, else pauses.
  // Sequence callbacks passed on the way do not fire.
  void Goto(TweenId id, float time, bool andPlay = false);
  // To the end at once, then onComplete and the kill. An endless animation has no end: nothing.
  void Complete(TweenId id);
  // Removes it; `complete` first completes it. Only a completion fires onComplete; onKill always.
  void Kill(TweenId id, bool complete = false);
  // Kills every top-level animation whose target is `target`; returns how many.
  int KillTarget(const void* target, bool complete = false);

  // Moves a top-level tween or sequence into `sequence` at `time`; false (logged) if it cannot.
  bool AddToSequence(TweenId sequence, float time, TweenId child);

 private:
  // Defers the recycling of killed slots while callbacks may still be running from them.
  class Busy {
   public:
    explicit Busy(TweenManager& manager) : manager_(manager) { ++manager_.busyDepth_; }
    ~Busy();
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;

   private:
    TweenManager& manager_;
  };

  TweenId Allocate(bool isSequence);
  void ReleaseDead();
  void GrowIfNeeded(bool isSequence);
  void KillNow(TweenId id);
  void KillChildrenSilently(Animation& sequence);
  void Finish(TweenId id);
  bool IsTopLevel(TweenId id, const char* operation);

  // Playback (TweenPlayback.cpp).
  void Advance(TweenId id, float delta);
  void Startup(Animation& animation);
  bool MoveTo(TweenId id, int loop, double position, bool forward, bool callbacks);
  bool Span(TweenId id, double from, double to, bool forward, bool callbacks);
  void ApplyTween(Animation& tween, double position, bool forward);
  bool RenderSequence(TweenId id, double from, double to, bool forward, bool callbacks, bool includeStart);
  bool SetChildTime(TweenId child, double time, bool forward, bool callbacks);
  bool RewindToStart(TweenId id);
  float EasedProgress(const Animation& animation, float fraction) const;
  bool Fire(TweenId id, TweenCallback Animation::*callback);
  void FireCallback(const TweenCallback& callback);

  Engine& engine_;
  int hookId_ = 0;
  Capacity capacity_;
  Ease defaultEase_ = Ease::OutQuad;
  std::mt19937 random_;
  AnimationSlots slots_;
  std::vector<uint32_t> free_;
  std::vector<uint32_t> dead_;   // killed, recycled once no callback runs
  std::vector<TweenId> order_;   // creation order; stale entries are dropped after each update
  int liveTweens_ = 0;
  int liveSequences_ = 0;
  int busyDepth_ = 0;
};

}  // namespace engine
