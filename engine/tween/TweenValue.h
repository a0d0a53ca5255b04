#pragma once
// What a tween animates: the kind-specific half of a tween that reads the start value, writes
// values and knows how loops add up. The tween manager owns the timing; a value only maps an eased
// progress (and, for incremental loops, the loop index) onto the target. Internal to engine/tween.

#include <functional>
#include <memory>
#include <random>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/tween/TweenModes.h"

namespace engine {

class TweenValue {
 public:
  virtual ~TweenValue() = default;
  // Reads the start value when the tween first plays (unless a "from" tween already set it).
  virtual void Capture(bool relative) = 0;
  // Turns a "to" tween into a "from" tween: the given end becomes the start, applied at once, and
  // the current value becomes the end.
  virtual void MakeFrom(bool relative) = 0;
  // Writes the value at eased progress `progress` of loop `loop` (0 unless loops are incremental).
  virtual void Apply(float progress, int loop) = 0;
};

template <class T>
using Getter = std::function<T()>;
template <class T>
using Setter = std::function<void(T)>;

// Numbers, vectors and colours, interpolated component-wise; ints round to the nearest value.
template <class T>
std::unique_ptr<TweenValue> MakeLinearValue(Getter<T> getter, Setter<T> setter, T end);

// A rotation read and written as a quaternion; `angles` are the target (or change) in degrees.
std::unique_ptr<TweenValue> MakeRotationValue(Getter<glm::quat> getter, Setter<glm::quat> setter,
                                              glm::vec3 angles, RotateMode mode);
// A rotation to a quaternion along the shortest arc.
std::unique_ptr<TweenValue> MakeQuaternionValue(Getter<glm::quat> getter, Setter<glm::quat> setter,
                                                glm::quat end);

struct ShakeSettings {
  glm::vec3 strength{1};
  int vibrato = 10;         // direction changes per second
  float randomness = 90;    // degrees a new direction may stray from straight back (0 to 180)
  bool snapping = false;    // round every written component to a whole number
  bool fadeOut = true;      // the strength shrinks to nothing by the end
};
// Random offsets around the start value that end back on it.
std::unique_ptr<TweenValue> MakeShakeValue(Getter<glm::vec3> getter, Setter<glm::vec3> setter, float duration,
                                           ShakeSettings settings, std::mt19937& random);

struct PunchSettings {
  glm::vec3 punch{1};
  int vibrato = 10;        // swings per second
  float elasticity = 1;    // 0: never swings behind the start, 1: swings back as far as forward
};
// A push in the punch direction that swings around the start value and settles on it.
std::unique_ptr<TweenValue> MakePunchValue(Getter<glm::vec3> getter, Setter<glm::vec3> setter, float duration,
                                           PunchSettings settings);

}  // namespace engine
