/*
 * Evaluates a keyframed curve by finding the two keys around a time and blending them with a cubic
 * Hermite segment. The lookup relies on the keys being sorted, which the constructor ensures;
 * ReadFields goes through it too.
 */
#include "engine/tween/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

float Hermite(const Keyframe& a, const Keyframe& b, float time) {
  float span = b.time - a.time;
  if (span <= 0) return b.value;
  if (!std::isfinite(a.outTangent) || !std::isfinite(b.inTangent)) return a.value;
  float s = (time - a.time) / span;
  float s2 = s * s;
  float s3 = s2 * s;
  float h00 = 2 * s3 - 3 * s2 + 1;
  float h10 = s3 - 2 * s2 + s;
  float h01 = -2 * s3 + 3 * s2;
  float h11 = s3 - s2;
  // Slopes are per unit of time while s runs from 0 to 1, hence the factor span. With flat keys
  // (0, 0) and (2, 4), time 1 gives s = 0.5 and the value 2.
  return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
  // Stable, so keys with equal times keep their given order and can form a step.
  std::stable_sort(keys_.begin(), keys_.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0;
  if (time <= keys_.front().time) return keys_.front().value;
  if (time >= keys_.back().time) return keys_.back().value;
  // The checks above leave a time strictly inside the curve, so both `next` and the key before it
  // exist.
  auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                               [](float t, const Keyframe& key) { return t < key.time; });
  return Hermite(*(next - 1), *next, time);
}

float AnimationCurve::EvaluateFraction(float fraction) const {
  if (keys_.empty()) return 0;
  float start = keys_.front().time;
  return Evaluate(start + fraction * (keys_.back().time - start));
}

void AnimationCurve::ReadFields(const FieldReader& fields) {
  // Read into a local list first, so an exception leaves the curve as it was.
  std::vector<Keyframe> keys;
  for (const FieldReader& key : fields.Children("keys")) {
    Keyframe k;
    key.Require("time", k.time);
    key.Require("value", k.value);
    key.Read("inTangent", k.inTangent);
    key.Read("outTangent", k.outTangent);
    keys.push_back(k);
  }
  *this = AnimationCurve(std::move(keys));
}

}  // namespace engine
