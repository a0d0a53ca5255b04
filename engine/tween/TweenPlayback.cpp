// How tweens and sequences move through time. A tween's value depends only on its loop and its
// position in it, so a tween can be set to any time directly. A sequence's parts are stateful
// (each captures its start value when first reached), so a sequence always moves from where it is
// to where it goes, touching the parts whose time spans it crosses: in insertion order going
// forward, in reverse order going back.

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"

namespace engine {

namespace {

// Float frame deltas summed up fall a hair short of round durations.
constexpr double END_TOLERANCE = 1e-5;

bool IsMirrored(const Animation& animation) {
  return animation.loopType == LoopType::Yoyo && animation.loop % 2 == 1;
}

}  // namespace

void TweenManager::Startup(Animation& animation) {
  if (!animation.isSequence && animation.value) animation.value->Capture(animation.relative);
  animation.started = true;
}

void TweenManager::Advance(TweenId id, float delta) {
  Animation* animation = Get(id);
  if (!animation->delayDone) {
    animation->delayElapsed += delta;
    if (animation->delayElapsed < animation->delay) return;
    delta = animation->delayElapsed - animation->delay;
    animation->delayDone = true;
  }
  if (!animation->started) Startup(*animation);
  if (!animation->startFired) {
    animation->startFired = true;
    if (!Fire(id, &Animation::onStart) || !Get(id)->playing) return;
  }

  double duration = animation->duration;
  int loop = animation->loop;
  double position = animation->position + delta;
  bool ends = false;
  if (duration <= 0) {
    position = 0;
    if (!animation->IsEndless()) loop = animation->loops - 1;
    ends = !animation->IsEndless();
  } else {
    while (position >= duration - END_TOLERANCE && (animation->IsEndless() || loop < animation->loops - 1)) {
      position = std::max(0.0, position - duration);
      ++loop;
    }
    if (!animation->IsEndless() && position >= duration - END_TOLERANCE) {
      position = duration;
      ends = true;
    }
  }
  if (!MoveTo(id, loop, position, true, true)) return;
  if (!Fire(id, &Animation::onUpdate)) return;
  if (ends && Fire(id, &Animation::onStepComplete)) Finish(id);
}

bool TweenManager::MoveTo(TweenId id, int loop, double position, bool forward, bool callbacks) {
  Animation* animation = Get(id);
  if (loop < animation->loop) {
    // Back across loops: from the very start, then forward again without callbacks.
    if (!RewindToStart(id)) return false;
    if (loop == 0 && position == 0) return true;
    return MoveTo(id, loop, position, true, false);
  }
  while (animation->loop < loop) {
    if (!Span(id, animation->position, animation->duration, true, callbacks)) return false;
    animation->loop++;
    animation->position = 0;
    animation->loopEntered = false;
    if (callbacks && !Fire(id, &Animation::onStepComplete)) return false;
    // A restarting sequence puts its parts back before the next loop plays them again.
    if (animation->isSequence && animation->loopType != LoopType::Yoyo &&
        !RenderSequence(id, animation->duration, 0, false, false, false))
      return false;
  }
  if (!Span(id, animation->position, position, forward, callbacks)) return false;
  animation->position = position;
  return true;
}

bool TweenManager::Span(TweenId id, double from, double to, bool forward, bool callbacks) {
  Animation* animation = Get(id);
  if (!animation->isSequence) {
    ApplyTween(*animation, to, forward);
    return true;
  }
  bool mirrored = IsMirrored(*animation);
  double duration = animation->duration;
  bool localForward = mirrored ? !forward : forward;
  bool includeStart = localForward && !animation->loopEntered;
  animation->loopEntered = true;
  return RenderSequence(id, mirrored ? duration - from : from, mirrored ? duration - to : to, localForward, callbacks,
                        includeStart);
}

void TweenManager::ApplyTween(Animation& tween, double position, bool forward) {
  if (!tween.value || (tween.link.WasSet() && !tween.link)) return;
  double duration = tween.duration;
  float fraction = duration > 0 ? static_cast<float>(position / duration) : (forward ? 1.0f : 0.0f);
  if (IsMirrored(tween)) fraction = 1 - fraction;
  int loop = tween.loopType == LoopType::Incremental ? tween.loop : 0;
  tween.value->Apply(EasedProgress(tween, fraction), loop);
}

float TweenManager::EasedProgress(const Animation& animation, float fraction) const {
  if (animation.curve) return animation.curve->EvaluateFraction(fraction);
  Ease ease = animation.ease == Ease::Unset ? defaultEase_ : animation.ease;
  return EvaluateEase(ease, fraction, animation.amplitude, animation.period);
}

bool TweenManager::RenderSequence(TweenId id, double from, double to, bool forward, bool callbacks,
                                  bool includeStart) {
  Animation* sequence = Get(id);
  size_t count = sequence->items.size();
  for (size_t k = 0; k < count; ++k) {
    // Items never change once a sequence plays, and a killed sequence keeps its slot until the
    // outermost call returns, so this reference stays good while callbacks run.
    const SequenceItem& item = sequence->items[forward ? k : count - 1 - k];
    double start = item.time;
    if (!item.child) {
      bool passed = forward ? (start > from || (includeStart && start == from)) && start <= to
                            : start >= to && start < from;
      if (callbacks && passed) {
        FireCallback(item.callback);
        if (!Get(id)) return false;
      }
      continue;
    }
    Animation* child = Get(*item.child);
    if (!child) continue;
    double end = start + child->FullDuration();
    if (forward ? (to < start || from > end) : (from < start || to > end)) continue;
    SetChildTime(*item.child, std::clamp(to - start, 0.0, end - start), forward, callbacks);
    if (!Get(id)) return false;
  }
  return true;
}

bool TweenManager::SetChildTime(TweenId childId, double time, bool forward, bool callbacks) {
  Animation* child = Get(childId);
  if (!child->started) {
    if (!forward) return true;  // never reached: nothing to put back
    Startup(*child);
  }
  if (callbacks && !child->startFired) {
    child->startFired = true;
    if (!Fire(childId, &Animation::onStart)) return false;
  }
  double duration = child->duration;
  int loop = 0;
  double position = 0;
  if (duration > 0) {
    loop = std::min(static_cast<int>(time / duration), child->loops - 1);
    position = std::clamp(time - loop * duration, 0.0, duration);
  }
  bool wasAtEnd = child->atEnd;
  if (!MoveTo(childId, loop, position, forward, callbacks)) return false;
  child->atEnd = forward && time >= child->FullDuration();
  if (callbacks && !Fire(childId, &Animation::onUpdate)) return false;
  if (callbacks && child->atEnd && !wasAtEnd) return Fire(childId, &Animation::onComplete);
  return true;
}

bool TweenManager::RewindToStart(TweenId id) {
  Animation* animation = Get(id);
  if (animation->isSequence) {
    double local = IsMirrored(*animation) ? animation->duration - animation->position : animation->position;
    if (!RenderSequence(id, local, 0, false, false, false)) return false;
  } else {
    animation->loop = 0;
    ApplyTween(*animation, 0, false);
  }
  animation->loop = 0;
  animation->position = 0;
  animation->loopEntered = false;
  animation->atEnd = false;
  return true;
}

bool TweenManager::Fire(TweenId id, TweenCallback Animation::*callback) {
  Animation* animation = Get(id);
  if (!animation) return false;
  if (!(animation->*callback)) return true;
  FireCallback(animation->*callback);
  return Get(id) != nullptr;
}

void TweenManager::FireCallback(const TweenCallback& callback) {
  if (!callback) return;
  try {
    callback();
  } catch (const std::exception& error) {
    Log::Exception(error, "tween callback");
  }
}

}  // namespace engine
