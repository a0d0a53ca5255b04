/*
 * Animates a quaternion through a getter and a setter, in a way chosen by RotateMode or towards a
 * given end quaternion. Capture or MakeFrom first fixes the endpoints, either as two quaternions
 * or as a starting pose plus an Euler change. Apply then rebuilds the rotation from those stored
 * endpoints, the progress and the loop index, so no error builds up between calls. Once MakeFrom
 * has run, a later Capture leaves its endpoints alone.
 */
#include "engine/scene/Transform.h"
#include "engine/tween/TweenValue.h"

namespace engine {

namespace {

// q turned n times: the same axis, n times the angle.
glm::quat Power(const glm::quat& q, int n) {
  // Zero turns need no axis, so the identity comes back directly. A quarter turn about y with n =
  // 3 becomes 270 degrees about y.
  if (n == 0) return glm::quat(1, 0, 0, 0);
  return glm::angleAxis(glm::angle(q) * static_cast<float>(n), glm::axis(q));
}

class RotationValue final : public TweenValue {
 public:
  RotationValue(Getter<glm::quat> getter, Setter<glm::quat> setter, glm::vec3 angles, RotateMode mode)
      : getter_(std::move(getter)), setter_(std::move(setter)), angles_(angles), mode_(mode) {}
  RotationValue(Getter<glm::quat> getter, Setter<glm::quat> setter, glm::quat end)
      : getter_(std::move(getter)), setter_(std::move(setter)), mode_(RotateMode::Fast), end_(end), endGiven_(true) {}

  void Capture(bool relative) override {
    if (madeFrom_) return;
    start_ = getter_();
    glm::vec3 startAngles = Transform::QuatToEuler(start_);
    switch (mode_) {
      case RotateMode::Fast:
        // A relative end quaternion multiplies on the right, so it turns about the start pose's
        // own axes; relative Euler angles are added component by component instead.
        if (endGiven_) end_ = relative ? start_ * end_ : end_;
        else end_ = Transform::EulerToQuat(relative ? startAngles + angles_ : angles_);
        break;
      case RotateMode::FastBeyond360:
        startAngles_ = startAngles;
        // The change stays in raw angles because a quaternion cannot hold several turns: from 0 to
        // 720 about y, half progress writes 360.
        change_ = (relative ? startAngles + angles_ : angles_) - startAngles;
        break;
      case RotateMode::WorldAxisAdd:
      case RotateMode::LocalAxisAdd: change_ = angles_; break;
    }
  }

  void MakeFrom(bool relative) override {
    glm::quat current = getter_();
    glm::vec3 currentAngles = Transform::QuatToEuler(current);
    switch (mode_) {
      case RotateMode::Fast:
        if (endGiven_) start_ = relative ? current * end_ : end_;
        else start_ = Transform::EulerToQuat(relative ? currentAngles + angles_ : angles_);
        end_ = current;
        break;
      case RotateMode::FastBeyond360:
        startAngles_ = relative ? currentAngles + angles_ : angles_;
        change_ = currentAngles - startAngles_;
        start_ = Transform::EulerToQuat(startAngles_);
        break;
      case RotateMode::WorldAxisAdd:
        start_ = Transform::EulerToQuat(angles_) * current;
        // The start is the current pose turned ahead by the angles, and the change undoes that:
        // with 90 about y, the tween turns by -90 back to the current pose.
        change_ = -angles_;
        break;
      case RotateMode::LocalAxisAdd:
        start_ = current * Transform::EulerToQuat(angles_);
        change_ = -angles_;
        break;
    }
    madeFrom_ = true;
    setter_(start_);
  }

  void Apply(float progress, int loop) override {
    switch (mode_) {
      case RotateMode::Fast: {
        glm::quat q = glm::slerp(start_, end_, progress);
        // Later loops put whole start-to-end turns in front: from 0 to 90 about y, loop 2 at half
        // progress gives 180 + 45 = 225 degrees.
        setter_(loop == 0 ? q : Power(end_ * glm::inverse(start_), loop) * q);
        break;
      }
      case RotateMode::FastBeyond360:
        setter_(Transform::EulerToQuat(startAngles_ + change_ * (static_cast<float>(loop) + progress)));
        break;
      case RotateMode::WorldAxisAdd:
        // Multiplying on the left of the start turns about world axes; the local case below
        // multiplies on the right.
        setter_(Power(Transform::EulerToQuat(change_), loop) * Transform::EulerToQuat(change_ * progress) * start_);
        break;
      case RotateMode::LocalAxisAdd:
        setter_(start_ * Power(Transform::EulerToQuat(change_), loop) * Transform::EulerToQuat(change_ * progress));
        break;
    }
  }

 private:
  Getter<glm::quat> getter_;
  Setter<glm::quat> setter_;
  glm::vec3 angles_{0};
  RotateMode mode_;
  glm::quat start_{1, 0, 0, 0};
  glm::quat end_{1, 0, 0, 0};
  bool endGiven_ = false;
  glm::vec3 startAngles_{0};
  glm::vec3 change_{0};
  bool madeFrom_ = false;
};

}  // namespace

std::unique_ptr<TweenValue> MakeRotationValue(Getter<glm::quat> getter, Setter<glm::quat> setter,
                                              glm::vec3 angles, RotateMode mode) {
  return std::make_unique<RotationValue>(std::move(getter), std::move(setter), angles, mode);
}

std::unique_ptr<TweenValue> MakeQuaternionValue(Getter<glm::quat> getter, Setter<glm::quat> setter,
                                                glm::quat end) {
  return std::make_unique<RotationValue>(std::move(getter), std::move(setter), end);
}

}  // namespace engine
