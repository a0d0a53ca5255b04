#pragma once
// Position, rotation and scale of a scene object, local to its parent. World matrices are cached
// and invalidated down the hierarchy on every change.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

class GameObject;

class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& gameObject() const { return owner_; }
  Transform* parent() const;

  const glm::vec3& localPosition() const { return localPosition_; }
  const glm::quat& localRotation() const { return localRotation_; }
  const glm::vec3& localScale() const { return localScale_; }
  void SetLocalPosition(const glm::vec3& position);
  void SetLocalRotation(const glm::quat& rotation);
  void SetLocalScale(const glm::vec3& scale);
  void SetLocalPositionAndRotation(const glm::vec3& position, const glm::quat& rotation);
  // Another transform's local position, rotation and scale, exactly: not normalised again, which
  // could move the last bit of the rotation.
  void SetLocalValuesOf(const Transform& other);

  // Euler angles in degrees, applied in the order z, x, y (roll, pitch, yaw).
  glm::vec3 localEulerAngles() const;
  void SetLocalEulerAngles(const glm::vec3& degrees);
  glm::vec3 eulerAngles() const;
  void SetEulerAngles(const glm::vec3& degrees);

  glm::vec3 position() const;
  glm::quat rotation() const;
  glm::vec3 lossyScale() const;
  void SetPosition(const glm::vec3& position);
  void SetRotation(const glm::quat& rotation);
  void SetPositionAndRotation(const glm::vec3& position, const glm::quat& rotation);
  // Sets the local scale so that the world scale becomes `scale` (exact without skew).
  void SetLossyScale(const glm::vec3& scale);

  const glm::mat4& localToWorld() const;
  glm::mat4 worldToLocal() const { return glm::inverse(localToWorld()); }
  glm::vec3 TransformPoint(const glm::vec3& point) const;
  glm::vec3 InverseTransformPoint(const glm::vec3& point) const;
  glm::vec3 TransformDirection(const glm::vec3& direction) const { return rotation() * direction; }

  glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
  glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }
  glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }

  void Translate(const glm::vec3& worldOffset) { SetPosition(position() + worldOffset); }
  // Turns forward towards `target` with `worldUp` as up; keeps the rotation when the target is here
  // or lies straight along `worldUp` (or `worldUp` is zero), where no rotation is defined.
  void LookAt(const glm::vec3& target, const glm::vec3& worldUp = {0, 1, 0});

  // Increments whenever this transform's world pose may have changed; lets renderers and physics
  // skip unchanged objects.
  uint64_t version() const { return version_; }

  // Marks this transform and every descendant's world matrix stale.
  void Invalidate();

  static glm::quat EulerToQuat(const glm::vec3& degrees);
  static glm::vec3 QuatToEuler(const glm::quat& rotation);

 private:
  GameObject& owner_;
  glm::vec3 localPosition_{0};
  glm::quat localRotation_{1, 0, 0, 0};
  glm::vec3 localScale_{1};
  mutable glm::mat4 localToWorld_{1};
  mutable bool dirty_ = true;
  uint64_t version_ = 0;
};

}  // namespace engine
