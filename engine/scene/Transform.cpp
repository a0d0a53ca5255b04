/*
 * Keeps local position, rotation and scale as the source of truth and derives world values from
 * them through the parent chain. Each setter ends in Invalidate, which marks the subtree stale;
 * the matrix is rebuilt only when localToWorld is next asked for. World setters convert their
 * argument into the parent's space and hand it to the local setters, so a root takes world values
 * as local ones.
 */
#include "engine/scene/Transform.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/GameObject.h"

namespace engine {

Transform* Transform::parent() const {
  GameObject* parent = owner_.parent();
  return parent ? &parent->transform() : nullptr;
}

// There is no early exit for a transform that is already dirty, because version_ must still rise
// on every descendant for those who compare it.
void Transform::Invalidate() {
  dirty_ = true;
  ++version_;
  for (const auto& child : owner_.children()) child->transform().Invalidate();
}

void Transform::SetLocalPosition(const glm::vec3& position) {
  localPosition_ = position;
  Invalidate();
}

void Transform::SetLocalRotation(const glm::quat& rotation) {
  localRotation_ = glm::normalize(rotation);
  Invalidate();
}

void Transform::SetLocalScale(const glm::vec3& scale) {
  localScale_ = scale;
  Invalidate();
}

void Transform::SetLocalPositionAndRotation(const glm::vec3& position, const glm::quat& rotation) {
  localPosition_ = position;
  localRotation_ = glm::normalize(rotation);
  Invalidate();
}

void Transform::SetLocalValuesOf(const Transform& other) {
  localPosition_ = other.localPosition_;
  localRotation_ = other.localRotation_;
  localScale_ = other.localScale_;
  Invalidate();
}

glm::quat Transform::EulerToQuat(const glm::vec3& degrees) {
  glm::vec3 r = glm::radians(degrees);
  glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
  glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
  glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
  // The rightmost factor acts first: roll about z, then pitch about x, then yaw about y.
  // QuatToEuler depends on this order.
  return qy * qx * qz;
}

glm::vec3 Transform::QuatToEuler(const glm::quat& q) {
  // Inverse of qy * qx * qz; angles come back in [0, 360).
  glm::mat3 m = glm::mat3_cast(q);
  // glm indexes column first, so m[2] is the rotated z axis: (cos x sin y, -sin x, cos x cos y).
  // Its y component gives the pitch, and the other two give the yaw.
  float sinX = -m[2][1];
  // Rounding can push the sine just past 1, where asin returns NaN.
  sinX = std::fmax(-1.0f, std::fmin(1.0f, sinX));
  float x = std::asin(sinX);
  float y, z;
  if (std::fabs(sinX) < 0.9999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // Within about 0.8 degrees of straight up or down, yaw and roll turn about nearly the same
    // axis and can't be told apart. Roll is set to 0 and yaw takes the whole turn.
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0;
  }
  glm::vec3 degrees = glm::degrees(glm::vec3(x, y, z));
  for (int i = 0; i < 3; ++i) {
    degrees[i] = std::fmod(degrees[i], 360.0f);
    // asin and atan2 give negative angles too: -90 becomes 270.
    if (degrees[i] < 0) degrees[i] += 360.0f;
  }
  return degrees;
}

glm::vec3 Transform::localEulerAngles() const { return QuatToEuler(localRotation_); }
void Transform::SetLocalEulerAngles(const glm::vec3& degrees) { SetLocalRotation(EulerToQuat(degrees)); }
glm::vec3 Transform::eulerAngles() const { return QuatToEuler(rotation()); }
void Transform::SetEulerAngles(const glm::vec3& degrees) { SetRotation(EulerToQuat(degrees)); }

const glm::mat4& Transform::localToWorld() const {
  if (dirty_) {
    glm::mat4 local = glm::translate(glm::mat4(1), localPosition_) * glm::mat4_cast(localRotation_) *
                      glm::scale(glm::mat4(1), localScale_);
    Transform* p = parent();
    // Asking the parent first refreshes any stale ancestors on the way up. Scale is applied first,
    // then rotation, then translation.
    localToWorld_ = p ? p->localToWorld() * local : local;
    dirty_ = false;
  }
  return localToWorld_;
}

glm::vec3 Transform::position() const { return glm::vec3(localToWorld()[3]); }

glm::quat Transform::rotation() const {
  Transform* p = parent();
  // Built from quaternions and not from the matrix, so scale cannot distort it.
  return p ? glm::normalize(p->rotation() * localRotation_) : localRotation_;
}

glm::vec3 Transform::lossyScale() const {
  Transform* p = parent();
  return p ? p->lossyScale() * localScale_ : localScale_;
}

void Transform::SetPosition(const glm::vec3& position) {
  Transform* p = parent();
  // The parent's scale counts too: under an unrotated parent at x = 10 with scale 2, world x = 14
  // is stored as local 2.
  SetLocalPosition(p ? p->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(const glm::quat& rotation) {
  Transform* p = parent();
  SetLocalRotation(p ? glm::inverse(p->rotation()) * rotation : rotation);
}

void Transform::SetPositionAndRotation(const glm::vec3& position, const glm::quat& rotation) {
  Transform* p = parent();
  if (!p) return SetLocalPositionAndRotation(position, rotation);
  SetLocalPositionAndRotation(p->InverseTransformPoint(position), glm::inverse(p->rotation()) * rotation);
}

void Transform::SetLossyScale(const glm::vec3& scale) {
  Transform* p = parent();
  glm::vec3 parentScale = p ? p->lossyScale() : glm::vec3(1);
  glm::vec3 local;
  // A parent scale of 0 flattens the axis whatever the local value is, so 0 is stored and the
  // division avoided.
  for (int i = 0; i < 3; ++i) local[i] = parentScale[i] != 0 ? scale[i] / parentScale[i] : 0;
  SetLocalScale(local);
}

glm::vec3 Transform::TransformPoint(const glm::vec3& point) const {
  return glm::vec3(localToWorld() * glm::vec4(point, 1));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& point) const {
  return glm::vec3(glm::inverse(localToWorld()) * glm::vec4(point, 1));
}

void Transform::LookAt(const glm::vec3& target, const glm::vec3& worldUp) {
  glm::vec3 direction = target - position();
  if (glm::length(direction) < 1e-6f) return;
  glm::vec3 forward = glm::normalize(direction);
  // No right axis follows from an up along the line of sight (or a zero up): the rotation stays.
  if (glm::length(glm::cross(forward, worldUp)) < 1e-6f) return;
  // quatLookAt looks down -z; our forward is +z.
  SetRotation(glm::quatLookAtLH(forward, worldUp));
}

}  // namespace engine
