/*
 * Keeps a radius, read from fields or set by code, and asks the shared table for a Bullet sphere
 * of that radius times the scale.
 */
#include "engine/physics/SphereCollider.h"

#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <algorithm>
#include <cmath>

#include "engine/data/FieldReader.h"

namespace engine {

void SphereCollider::SetRadius(float radius) {
  if (radius == radius_) return;
  radius_ = radius;
  MarkShapeDirty();
}

void SphereCollider::ReadFields(FieldReader& fields) {
  Collider::ReadFields(fields);
  fields.Read("radius", radius_);
}

ShapePtr SphereCollider::BuildShape(const glm::vec3& scale) const {
  glm::vec3 s = glm::abs(scale);
  // A mirrored axis counts by its size and a negative radius becomes 0: radius 0.5 under scale (1,
  // -3, 2) gives 1.5.
  float radius = std::max(0.0f, radius_) * std::max({s.x, s.y, s.z});
  return SharedShapes::Get(ShapeKey(ShapeKey::Kind::Sphere).Add(radius),
                           [&] { return std::make_unique<btSphereShape>(radius); });
}

}  // namespace engine
