/*
 * Places tweens, pauses and callbacks on a sequence's timeline. Tweens go through the manager,
 * which makes them children, while intervals and callbacks are written straight into the Animation
 * record once Editable has found that it may still change. The methods that add parts return the
 * sequence itself, so a chain goes on even when a part was refused.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"

namespace engine {

Sequence Sequence::Create() {
  TweenManager* manager = TweenManager::Find();
  return manager ? Sequence(manager->CreateSequence()) : Sequence();
}

Animation* Sequence::Editable() const {
  Animation* sequence = Settings();
  if (sequence && (sequence->started || sequence->parent != NO_PARENT)) {
    Log::Error("A sequence cannot change once it plays or sits inside another sequence", "TweenManager");
    return nullptr;
  }
  return sequence;
}

Sequence& Sequence::Add(float time, const Tween& part) {
  if (Settings()) Engine::Get().GetModule<TweenManager>()->AddToSequence(id(), time, part.id());
  return *this;
}

Sequence& Sequence::Append(const Tween& part) {
  if (Animation* sequence = Settings()) Add(sequence->duration, part);
  return *this;
}

Sequence& Sequence::Join(const Tween& part) {
  // This is the time asked for, before the part's own delay was added, so a delayed part does not
  // push back the one joined to it.
  if (Animation* sequence = Settings()) Add(sequence->lastInsertTime, part);
  return *this;
}

Sequence& Sequence::Insert(float time, const Tween& part) { return Add(time, part); }

Sequence& Sequence::AppendInterval(float seconds) {
  if (Animation* sequence = Editable()) sequence->duration += std::max(seconds, 0.0f);
  return *this;
}

Sequence& Sequence::AppendCallback(TweenCallback callback) {
  if (Animation* sequence = Editable()) sequence->items.push_back({sequence->duration, std::nullopt, std::move(callback)});
  return *this;
}

Sequence& Sequence::InsertCallback(float time, TweenCallback callback) {
  if (Animation* sequence = Editable()) {
    time = std::max(time, 0.0f);
    sequence->items.push_back({time, std::nullopt, std::move(callback)});
    // A callback past the end stretches the timeline: one at 5 seconds in a 3 second sequence
    // makes it last 5.
    sequence->duration = std::max(sequence->duration, time);
  }
  return *this;
}

}  // namespace engine
