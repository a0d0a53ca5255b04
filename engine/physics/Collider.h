#pragma once
// The base of every collider. A collider is solid or a trigger; it belongs to the nearest enabled
// Rigidbody on its object or an ancestor, or, without one, moves with its transform.
//
// Solid colliders of a body become the body's shape (a compound when there are several or any is
// off the body's origin). A trigger is always its own Bullet object that follows its transform,
// so a body can carry triggers and solid shapes side by side; it still reports that body as
// `attachedRigidbody`. Which body a collider belongs to is settled when it or a body is enabled.
//
// Shapes are built at the transform's world scale and rebuilt when that scale changes. Colliders of
// the same form share one Bullet shape (SharedShapes.h), except triangle meshes.

#include <cstdint>
#include <memory>

#include <glm/glm.hpp>

#include "engine/physics/SharedShapes.h"
#include "engine/scene/Component.h"

class btCollisionObject;
class btCollisionShape;

namespace engine {

class PhysicsWorld;
class Rigidbody;

class Collider : public Component {
 public:
  ~Collider() override;

  bool isTrigger() const { return isTrigger_; }
  void SetTrigger(bool trigger);
  // Offset of the shape from the object's origin, in the object's local space.
  const glm::vec3& center() const { return center_; }
  void SetCenter(const glm::vec3& center);

  // The body this collider moves with, or null.
  Rigidbody* attachedRigidbody() const { return attachedBody_; }

  void ReadFields(FieldReader& fields) override;

 protected:
  Collider();
  // The settings (trigger, centre), not the state kept by a world.
  Collider(const Collider& other);

  // The shape at the given world scale, centred on the collider's origin (center not applied).
  virtual ShapePtr BuildShape(const glm::vec3& scale) const = 0;
  // The built shape no longer matches the collider's parameters.
  void MarkShapeDirty();

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;

  bool isTrigger_ = false;
  glm::vec3 center_{0};

  // State kept by the world while the collider is registered.
  PhysicsWorld* world_ = nullptr;
  Rigidbody* attachedBody_ = nullptr;
  ShapePtr shape_;
  glm::vec3 shapeScale_{0};
  bool shapeDirty_ = true;
  std::unique_ptr<btCollisionObject> object_;  // only when not part of a body's shape
  bool objectInWorld_ = false;
  uint64_t syncedVersion_ = UINT64_MAX;
  int syncedLayer_ = -1;
};

}  // namespace engine
