#include "engine/physics/BoxCollider.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>

#include "engine/data/FieldReader.h"
#include "engine/physics/BulletMath.h"

namespace engine {

void BoxCollider::SetSize(const glm::vec3& size) {
  if (size == size_) return;
  size_ = size;
  MarkShapeDirty();
}

void BoxCollider::ReadFields(FieldReader& fields) {
  Collider::ReadFields(fields);
  fields.Read("size", size_);
}

ShapePtr BoxCollider::BuildShape(const glm::vec3& scale) const {
  glm::vec3 half = glm::abs(size_ * scale) * 0.5f;
  return SharedShapes::Get(ShapeKey(ShapeKey::Kind::Box).Add(&half.x, 3), [&] {
    auto box = std::make_unique<btBoxShape>(ToBullet(half));
    // Bullet shrinks a box by its margin; a thin box must keep a margin below its half thickness.
    float thinnest = glm::min(half.x, glm::min(half.y, half.z));
    if (thinnest < box->getMargin()) box->setMargin(thinnest * 0.5f);
    return box;
  });
}

}  // namespace engine
