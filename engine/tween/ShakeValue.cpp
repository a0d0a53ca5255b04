// Shakes and punches: a path of offsets around the start value, walked at even time steps, that
// always ends on the start value again.

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/tween/TweenValue.h"

namespace engine {

namespace {

// Vibrato counts segments per second, so 0.5 seconds at 10 gives 5. At least 2 are made, which
// leaves a point between the two zero ends and keeps the divisor `segments - 1` in the loops below
// from being zero.
int SegmentCount(float duration, int vibrato) {
  return std::max(2, static_cast<int>(std::lround(duration * static_cast<float>(std::max(vibrato, 1)))));
}

// Three normal samples give a direction spread evenly over the sphere. Vectors close to zero
// length are drawn again, since dividing by their length would be unstable.
glm::vec3 RandomUnitVector(std::mt19937& random) {
  std::normal_distribution<float> normal;
  for (;;) {
    glm::vec3 v(normal(random), normal(random), normal(random));
    float length = glm::length(v);
    if (length > 1e-4f) return v / length;
  }
}

// A direction at most `degrees` away from `axis` (a unit vector), uniformly around it.
glm::vec3 RandomDirectionNear(const glm::vec3& axis, float degrees, std::mt19937& random) {
  // The cross product is perpendicular to the axis, so turning about it by some angle tilts the
  // axis by exactly that angle. When the random vector is almost parallel there is no usable side,
  // and the axis is returned unturned.
  glm::vec3 side = glm::cross(axis, RandomUnitVector(random));
  if (glm::length(side) < 1e-4f) return axis;
  std::uniform_real_distribution<float> angle(0, glm::radians(degrees));
  return glm::angleAxis(angle(random), glm::normalize(side)) * axis;
}

// Plays a list of offsets fixed at construction. Apply ignores the loop index, so a repeated loop
// walks the same path around the same start.
class PathValue final : public TweenValue {
 public:
  PathValue(Getter<glm::vec3> getter, Setter<glm::vec3> setter, std::vector<glm::vec3> offsets, bool snapping)
      : getter_(std::move(getter)), setter_(std::move(setter)), offsets_(std::move(offsets)), snapping_(snapping) {}

  void Capture(bool) override { start_ = getter_(); }
  // A shake has no target to come from; it shakes around wherever it starts.
  void MakeFrom(bool) override {}

  void Apply(float progress, int) override {
    // With 5 offsets there are 4 segments, so progress 0.6 scales to 2.4: segment 2, 0.4 of the
    // way to offset 3. The clamp keeps an ease that overshoots inside the list.
    float scaled = std::clamp(progress, 0.0f, 1.0f) * static_cast<float>(offsets_.size() - 1);
    // At progress 1 the scaled value is the last index; capping the segment one lower keeps
    // `segment + 1` in range, and `local` becomes 1.
    size_t segment = std::min(static_cast<size_t>(scaled), offsets_.size() - 2);
    float local = scaled - static_cast<float>(segment);
    glm::vec3 value = start_ + glm::mix(offsets_[segment], offsets_[segment + 1], local);
    setter_(snapping_ ? glm::round(value) : value);
  }

 private:
  Getter<glm::vec3> getter_;
  Setter<glm::vec3> setter_;
  std::vector<glm::vec3> offsets_;  // first and last are zero
  bool snapping_;
  glm::vec3 start_{0};
};

std::vector<glm::vec3> ShakeOffsets(float duration, const ShakeSettings& settings, std::mt19937& random) {
  int segments = SegmentCount(duration, settings.vibrato);
  float randomness = std::clamp(settings.randomness, 0.0f, 180.0f);
  std::vector<glm::vec3> offsets(static_cast<size_t>(segments) + 1, glm::vec3(0));
  glm::vec3 direction = RandomUnitVector(random);
  for (int i = 1; i < segments; ++i) {
    // With 5 segments the four inner points get strengths 1, 0.75, 0.5 and 0.25.
    float strength = settings.fadeOut ? 1 - static_cast<float>(i - 1) / static_cast<float>(segments - 1) : 1;
    offsets[static_cast<size_t>(i)] = direction * settings.strength * strength;
    // Each step aims near the opposite of the one before: randomness 0 swings back and forth on
    // one line, and larger values let it stray.
    direction = RandomDirectionNear(-direction, randomness, random);
  }
  return offsets;
}

std::vector<glm::vec3> PunchOffsets(float duration, const PunchSettings& settings) {
  int segments = SegmentCount(duration, settings.vibrato);
  float elasticity = std::clamp(settings.elasticity, 0.0f, 1.0f);
  std::vector<glm::vec3> offsets(static_cast<size_t>(segments) + 1, glm::vec3(0));
  for (int i = 1; i < segments; ++i) {
    float decay = static_cast<float>(segments - i) / static_cast<float>(segments - 1);
    // Odd points go along the punch and even ones back by the elasticity. With 5 segments and
    // elasticity 0.5 the factors are 1, -0.375, 0.5 and -0.125; elasticity 0 returns to the start
    // without crossing it.
    float swing = i % 2 == 1 ? 1 : -elasticity;
    offsets[static_cast<size_t>(i)] = settings.punch * swing * decay;
  }
  return offsets;
}

}  // namespace

// The random path is drawn here, when the value is made, and not when the tween starts.
std::unique_ptr<TweenValue> MakeShakeValue(Getter<glm::vec3> getter, Setter<glm::vec3> setter, float duration,
                                           ShakeSettings settings, std::mt19937& random) {
  return std::make_unique<PathValue>(std::move(getter), std::move(setter), ShakeOffsets(duration, settings, random),
                                     settings.snapping);
}

std::unique_ptr<TweenValue> MakePunchValue(Getter<glm::vec3> getter, Setter<glm::vec3> setter, float duration,
                                           PunchSettings settings) {
  return std::make_unique<PathValue>(std::move(getter), std::move(setter), PunchOffsets(duration, settings), false);
}

}  // namespace engine
