/*
 * Turns a capsule's radius, full height and axis into a Bullet capsule at the object's world
 * scale. The setters only mark the shape as outdated; BuildShape does the conversion and looks the
 * result up among the shared shapes by its final dimensions.
 */
#include "engine/physics/CapsuleCollider.h"

#include <BulletCollision/CollisionShapes/btCapsuleShape.h>

#include <algorithm>

#include "engine/data/FieldReader.h"

namespace engine {

void CapsuleCollider::SetRadius(float radius) {
  radius_ = radius;
  MarkShapeDirty();
}

void CapsuleCollider::SetHeight(float height) {
  height_ = height;
  MarkShapeDirty();
}

void CapsuleCollider::SetDirection(CapsuleDirection direction) {
  direction_ = direction;
  MarkShapeDirty();
}

void CapsuleCollider::ReadFields(FieldReader& fields) {
  Collider::ReadFields(fields);
  fields.Read("radius", radius_);
  fields.Read("height", height_);
  int32_t direction = static_cast<int32_t>(direction_);
  // Clamped so that the cast yields a real enumerator: 7 becomes Z, -1 becomes X.
  if (fields.Read("direction", direction)) direction_ = static_cast<CapsuleDirection>(std::clamp(direction, 0, 2));
}

ShapePtr CapsuleCollider::BuildShape(const glm::vec3& scale) const {
  glm::vec3 s = glm::abs(scale);
  int axis = static_cast<int>(direction_);
  float axial = s[axis];
  // A capsule's cross-section must stay round, so the larger of the two sideways scales wins.
  float across = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
  float radius = std::max(0.0f, radius_) * across;
  // Bullet wants the length between the cap centres. Radius 0.5 and height 2 along Y at scale (1,
  // 3, 2) give radius 1 and 2 * 3 - 2 = 4. A height too small for its caps gives 0, a sphere.
  float cylinder = std::max(0.0f, height_ * axial - 2 * radius);
  ShapeKey key = ShapeKey(ShapeKey::Kind::Capsule).Add(static_cast<float>(axis)).Add(radius).Add(cylinder);
  return SharedShapes::Get(std::move(key), [&]() -> std::unique_ptr<btCollisionShape> {
    switch (direction_) {
      case CapsuleDirection::X: return std::make_unique<btCapsuleShapeX>(radius, cylinder);
      case CapsuleDirection::Z: return std::make_unique<btCapsuleShapeZ>(radius, cylinder);
      case CapsuleDirection::Y: break;
    }
    return std::make_unique<btCapsuleShape>(radius, cylinder);
  });
}

}  // namespace engine
