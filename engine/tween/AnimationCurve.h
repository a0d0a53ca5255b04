#pragma once
// A curve of keyframes joined by cubic Hermite segments, as an editor's animation curve stores
// them: each key has a time, a value and the slopes going in and coming out. Used as a custom ease
// (the interface's elastic pop-in) and by anyone who needs a hand-shaped function of time.

#include <vector>

#include "engine/data/FieldReader.h"

namespace engine {

struct Keyframe {
  float time = 0;
  float value = 0;
  float inTangent = 0;   // slope arriving at the key
  float outTangent = 0;  // slope leaving the key; an infinite one holds the value to the next key
};

class AnimationCurve {
 public:
  AnimationCurve() = default;
  // Keys are kept sorted by time.
  explicit AnimationCurve(std::vector<Keyframe> keys);

  // The value at `time`; before the first key the first value, after the last the last value,
  // 0 for a curve without keys.
  float Evaluate(float time) const;
  // The value at a fraction of the span from the first key to the last (how a tween eases by it).
  float EvaluateFraction(float fraction) const;

  bool IsEmpty() const { return keys_.empty(); }
  const std::vector<Keyframe>& keys() const { return keys_; }

  // Reads {"keys": [{"time", "value", "inTangent", "outTangent"}, ...]}; throws DataError.
  void ReadFields(const FieldReader& fields);

 private:
  std::vector<Keyframe> keys_;
};

}  // namespace engine
