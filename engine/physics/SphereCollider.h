#pragma once
// A sphere; under a non-uniform scale its radius follows the largest axis.

#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider final : public Collider {
  COMPONENT_TYPE(SphereCollider)
 public:
  float radius() const { return radius_; }
  void SetRadius(float radius);
  void ReadFields(FieldReader& fields) override;
  std::unique_ptr<Component> CopyFields() const override { return CopyAs(*this); }

 protected:
  ShapePtr BuildShape(const glm::vec3& scale) const override;

 private:
  float radius_ = 0.5f;
};

}  // namespace engine
