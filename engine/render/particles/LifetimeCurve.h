#pragma once
// A value over a particle's life (0 at birth, 1 at death): keys joined by straight lines, held
// flat before the first and after the last. Without keys it is 1, so it leaves the start value.

#include <algorithm>
#include <vector>

namespace engine {

template <class T>
class LifetimeCurve {
 public:
  struct Key {
    float time;
    T value;
  };

  LifetimeCurve() = default;
  LifetimeCurve(std::vector<Key> keys) : keys_(std::move(keys)) {  // NOLINT: a list of keys reads as a curve
    std::stable_sort(keys_.begin(), keys_.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
  }

  T Evaluate(float time) const {
    if (keys_.empty()) return T(1);
    if (time <= keys_.front().time) return keys_.front().value;
    for (size_t i = 1; i < keys_.size(); ++i) {
      const Key& next = keys_[i];
      if (time > next.time) continue;
      const Key& previous = keys_[i - 1];
      float span = next.time - previous.time;
      float blend = span > 0 ? (time - previous.time) / span : 1.0f;
      return previous.value + (next.value - previous.value) * blend;
    }
    return keys_.back().value;
  }

  const std::vector<Key>& keys() const { return keys_; }

 private:
  std::vector<Key> keys_;
};

}  // namespace engine
