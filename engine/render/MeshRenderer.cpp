/*
 * Holds a mesh and a material list and turns them into draw items, one per non-null material.
 * Setting materials marks them as shared; material() later swaps the first for a private clone.
 * The data a mesh was read from is kept, so copies and prototypes can find the mesh again through
 * MeshFromData.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/data/FieldReader.h"
#include "engine/render/mesh/MeshFromData.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {
const MaterialPtr NO_MATERIAL;
}

const MaterialPtr& MeshRenderer::sharedMaterial() const { return materials_.empty() ? NO_MATERIAL : materials_.front(); }

void MeshRenderer::SetSharedMaterial(MaterialPtr material) {
  materials_ = {std::move(material)};
  ownsMaterial_ = false;
}

void MeshRenderer::SetSharedMaterials(std::vector<MaterialPtr> materials) {
  materials_ = std::move(materials);
  ownsMaterial_ = false;
}

// Only the first material is cloned; further ones stay shared. An empty list gains a default
// material first, while a null first entry is returned as null.
const MaterialPtr& MeshRenderer::material() {
  if (materials_.empty()) materials_.push_back(std::make_shared<Material>());
  if (!ownsMaterial_ && materials_.front()) materials_.front() = materials_.front()->Clone();
  ownsMaterial_ = true;
  return materials_.front();
}

void MeshRenderer::ReadFields(FieldReader& fields) {
  if (fields.Has("mesh")) {
    FieldReader description = fields.Child("mesh");
    mesh = MeshFromData(description);
    meshDescription_ = std::make_shared<const nlohmann::json>(description.json());
  }
  if (fields.Has("material")) SetSharedMaterial(MaterialField(fields, "material"));
  // Read last, so "materials" replaces "material" when the data has both.
  if (fields.Has("materials")) SetSharedMaterials(MaterialsField(fields, "materials"));
}

std::unique_ptr<Component> MeshRenderer::CopyFields() const {
  std::unique_ptr<Component> copy = CopyAs(*this);
  if (copy && meshDescription_) static_cast<MeshRenderer&>(*copy).mesh = MeshFromData(FieldReader(*meshDescription_, "mesh"));
  return copy;
}

// Drops the mesh only when it is still the one the description yields; otherwise forgets the
// description, so CopyFields leaves the replacement mesh alone.
void MeshRenderer::OnBecamePrototype() {
  if (!meshDescription_) return;
  // Another component of the template may have put its own mesh in place of the described one.
  if (mesh == MeshFromData(FieldReader(*meshDescription_, "mesh"))) mesh.reset();
  else meshDescription_.reset();
}

Bounds MeshRenderer::bounds() const {
  if (!mesh) return {transform().position(), glm::vec3(0)};
  return mesh->bounds().Transformed(transform().localToWorld());
}

void MeshRenderer::CollectDrawItems(const Camera& /*camera*/, std::vector<DrawItem>& items) {
  if (!mesh || mesh->indices().empty()) return;
  const glm::mat4& model = transform().localToWorld();
  for (const auto& material : materials_)
    if (material) items.push_back({mesh.get(), material.get(), model});
}

}  // namespace engine
