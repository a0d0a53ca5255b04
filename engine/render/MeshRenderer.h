#pragma once
// Draws a mesh with one material per submesh-free mesh (the first material), or several
// materials drawn over the same mesh in order. `sharedMaterial` is the material as given;
// `material()` gives this renderer its own copy on first use, so colour changes stay local.

#include <memory>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/render/RendererComponent.h"

namespace engine {

class MeshRenderer : public RendererComponent {
  COMPONENT_TYPE(MeshRenderer)
 public:
  MeshPtr mesh;

  const MaterialPtr& sharedMaterial() const;
  void SetSharedMaterial(MaterialPtr material);
  const std::vector<MaterialPtr>& sharedMaterials() const { return materials_; }
  void SetSharedMaterials(std::vector<MaterialPtr> materials);
  // This renderer's own material: copied from the shared one the first time it is asked for.
  const MaterialPtr& material();

  // Data: "mesh" and "material" (or "materials", an array) as described in mesh/MeshFromData.h.
  void ReadFields(FieldReader& fields) override;
  // A copy takes the mesh of its description from the shared ones, so a mesh nobody draws still
  // goes, even with a prototype of this renderer about.
  std::unique_ptr<Component> CopyFields() const override;
  void OnBecamePrototype() override;

  Bounds bounds() const override;
  void CollectDrawItems(const Camera& camera, std::vector<DrawItem>& items) override;

 private:
  std::vector<MaterialPtr> materials_;
  bool ownsMaterial_ = false;
  std::shared_ptr<const nlohmann::json> meshDescription_;  // the "mesh" of its data, if any
};

}  // namespace engine
