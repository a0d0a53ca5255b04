#pragma once
// A capsule along one local axis; `height` includes both caps, so it is never below 2 × radius.

#include "engine/physics/Collider.h"

namespace engine {

enum class CapsuleDirection { X = 0, Y = 1, Z = 2 };

class CapsuleCollider final : public Collider {
  COMPONENT_TYPE(CapsuleCollider)
 public:
  float radius() const { return radius_; }
  void SetRadius(float radius);
  float height() const { return height_; }
  void SetHeight(float height);
  CapsuleDirection direction() const { return direction_; }
  void SetDirection(CapsuleDirection direction);
  void ReadFields(FieldReader& fields) override;
  std::unique_ptr<Component> CopyFields() const override { return CopyAs(*this); }

 protected:
  ShapePtr BuildShape(const glm::vec3& scale) const override;

 private:
  float radius_ = 0.5f;
  float height_ = 2.0f;
  CapsuleDirection direction_ = CapsuleDirection::Y;
};

}  // namespace engine
