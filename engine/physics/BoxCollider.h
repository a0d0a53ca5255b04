#pragma once
// An oriented box given by its full size in the object's local space.

#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider final : public Collider {
  COMPONENT_TYPE(BoxCollider)
 public:
  const glm::vec3& size() const { return size_; }
  void SetSize(const glm::vec3& size);
  void ReadFields(FieldReader& fields) override;
  std::unique_ptr<Component> CopyFields() const override { return CopyAs(*this); }

 protected:
  ShapePtr BuildShape(const glm::vec3& scale) const override;

 private:
  glm::vec3 size_{1};
};

}  // namespace engine
