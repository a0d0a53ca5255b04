#pragma once
// A collider made from mesh data: a convex hull of the positions, or (not convex) the triangle
// mesh itself. Bullet moves no concave shape as a dynamic body, so a non-convex mesh on a
// non-kinematic body is used as its convex hull, with a warning.
//
// The data is copied; the renderer's mesh hands over its positions and triangle indices. Hulls of
// equal points at an equal scale are one shared shape; each triangle mesh has its own.

#include <span>
#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

class MeshCollider final : public Collider {
  COMPONENT_TYPE(MeshCollider)
 public:
  // `indices` are triangles (three per face); a count that is not a multiple of three, or an index
  // out of range, is logged and the mesh is left empty.
  void SetMesh(std::span<const glm::vec3> positions, std::span<const uint32_t> indices);
  bool convex() const { return convex_; }
  void SetConvex(bool convex);
  bool HasMesh() const { return !positions_.empty(); }
  void ReadFields(FieldReader& fields) override;
  std::unique_ptr<Component> CopyFields() const override { return CopyAs(*this); }

 protected:
  ShapePtr BuildShape(const glm::vec3& scale) const override;

 private:
  ShapePtr BuildHull(const glm::vec3& scale) const;
  ShapePtr BuildTriangleMesh(const glm::vec3& scale) const;
  bool UsesHull() const;

  std::vector<glm::vec3> positions_;
  std::vector<uint32_t> indices_;
  bool convex_ = false;
};

}  // namespace engine
