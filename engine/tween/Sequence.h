#pragma once
// A timeline of tweens, other sequences and callbacks, played as one tween: it has its own delay,
// loops, clock and callbacks, and the parts inside follow it. Build it before it first plays (the
// frame after it is made); parts keep their own ease and loops (endless ones play once), and a
// part's delay moves it later on the timeline.
//
//   Sequence pulse = Sequence::Create();
//   pulse.AppendInterval(1).Append(Tween::Scale(t, 1.1f, 0.175f)).Append(Tween::Scale(t, 1, 0.175f));
//   pulse.SetLoops(-1).SetUpdate(TimeMode::Unscaled);

#include "engine/tween/Tween.h"

namespace engine {

class Sequence : public Tween {
 public:
  Sequence() = default;
  explicit Sequence(TweenId id) : Tween(id) {}

  static Sequence Create();

  // After everything so far.
  Sequence& Append(const Tween& part);
  // At the same time as the part added last.
  Sequence& Join(const Tween& part);
  // At `time` seconds from the start.
  Sequence& Insert(float time, const Tween& part);
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(TweenCallback callback);
  Sequence& InsertCallback(float time, TweenCallback callback);

 private:
  Sequence& Add(float time, const Tween& part);
  Animation* Editable() const;
};

}  // namespace engine
