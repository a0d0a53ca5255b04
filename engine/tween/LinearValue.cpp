/*
 * Tweens a value along a straight line between two ends, reading and writing it through a getter
 * and setter. Capture or MakeFrom fixes the ends first, then Apply writes the point for a given
 * progress.
 */
#include <cmath>

#include "engine/tween/TweenValue.h"

namespace engine {

namespace {

template <class T>
T Interpolate(const T& start, const T& change, float amount) {
  return start + change * amount;
}
template <>
int Interpolate(const int& start, const int& change, float amount) {
  // Rounds to the nearest integer, halves away from zero: 0 to 10 at 0.25 gives 3.
  return static_cast<int>(std::lround(static_cast<double>(start) + static_cast<double>(change) * amount));
}

template <class T>
class LinearValue final : public TweenValue {
 public:
  LinearValue(Getter<T> getter, Setter<T> setter, T end)
      : getter_(std::move(getter)), setter_(std::move(setter)), end_(end) {}

  void Capture(bool relative) override {
    // MakeFrom has already fixed both ends; reading again would overwrite the start.
    if (madeFrom_) return;
    start_ = getter_();
    if (relative) end_ = start_ + end_;
    change_ = end_ - start_;
  }

  void MakeFrom(bool relative) override {
    T current = getter_();
    // With a current value of 5 and an end of 2, the tween runs from 2 to 5, or from 7 to 5 when
    // relative.
    start_ = relative ? current + end_ : end_;
    end_ = current;
    change_ = end_ - start_;
    madeFrom_ = true;
    setter_(start_);
  }

  void Apply(float progress, int loop) override {
    // Each loop adds one full change: from 0 to 10, loop 2 at progress 0.5 writes 25.
    setter_(Interpolate(start_, change_, static_cast<float>(loop) + progress));
  }

 private:
  Getter<T> getter_;
  Setter<T> setter_;
  T start_{};
  T end_;
  T change_{};
  bool madeFrom_ = false;
};

}  // namespace

template <class T>
std::unique_ptr<TweenValue> MakeLinearValue(Getter<T> getter, Setter<T> setter, T end) {
  return std::make_unique<LinearValue<T>>(std::move(getter), std::move(setter), end);
}

// The template body is visible only here, so a new value type needs its own line.
template std::unique_ptr<TweenValue> MakeLinearValue(Getter<float>, Setter<float>, float);
template std::unique_ptr<TweenValue> MakeLinearValue(Getter<int>, Setter<int>, int);
template std::unique_ptr<TweenValue> MakeLinearValue(Getter<glm::vec2>, Setter<glm::vec2>, glm::vec2);
template std::unique_ptr<TweenValue> MakeLinearValue(Getter<glm::vec3>, Setter<glm::vec3>, glm::vec3);
template std::unique_ptr<TweenValue> MakeLinearValue(Getter<glm::vec4>, Setter<glm::vec4>, glm::vec4);

}  // namespace engine
