/*
 * Draws a flat sprite by scaling a shared unit mesh to the sprite's size and placing it with the
 * object's transform. The material stays shared until someone asks to change it, and from then on
 * the sprite works on a private clone. Loading data may swap in the disc mesh or another shared
 * material; drawing only hands out pointers and a matrix.
 */
#include "engine/render/SpriteRenderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/data/FieldReader.h"
#include "engine/render/mesh/MeshBuilders.h"
#include "engine/render/mesh/MeshFromData.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {

// One unit quad and one unit disc for every sprite, so they batch; the sprite's size scales them.
template <MeshPtr (*Build)()>
MeshPtr SharedUnitShape() {
  // The weak pointer shares the mesh without keeping it alive: once the last holder lets go it is
  // freed, and the next request builds it again. Each Build argument has its own static, so quad
  // and disc never mix.
  static std::weak_ptr<Mesh> shared;
  if (MeshPtr mesh = shared.lock()) return mesh;
  MeshPtr mesh = Build();
  shared = mesh;
  return mesh;
}
MeshPtr BuildUnitQuad() { return MeshBuilders::Quad(glm::vec2(1)); }
// Radius 0.5 gives a diameter of 1, the same extent as the unit quad, so `size` means the same for
// both shapes.
MeshPtr BuildUnitDisc() { return MeshBuilders::Disc(0.5f); }
MeshPtr UnitQuad() { return SharedUnitShape<BuildUnitQuad>(); }

nlohmann::json DefaultMaterialData() {
  return {{"name", "Default Sprite"}, {"shading", "unlit"}, {"blend", "transparent"}, {"cullBackFaces", false}};
}

}  // namespace

SpriteRenderer::SpriteRenderer()
    : quad_(UnitQuad()), material_(MaterialFromData(FieldReader(DefaultMaterialData(), "SpriteRenderer"))) {}

void SpriteRenderer::SetSharedMaterial(MaterialPtr material) {
  if (!material) return;
  material_ = std::move(material);
  // Makes the next material() call clone again, so that edits do not reach the other holders of
  // this material.
  ownsMaterial_ = false;
}

const MaterialPtr& SpriteRenderer::material() {
  // Clones once; later calls return the same copy. For reading, use sharedMaterial(), as a clone
  // takes the sprite out of its batch.
  if (!ownsMaterial_) material_ = material_->Clone();
  ownsMaterial_ = true;
  return material_;
}

void SpriteRenderer::ReadFields(FieldReader& fields) {
  fields.Read("size", size);
  std::string shape;
  if (fields.Read("shape", shape)) {
    if (shape == "disc")
      quad_ = SharedUnitShape<BuildUnitDisc>();
    else if (shape != "quad")
      throw DataError(fields.KeyPath("shape") + ": expected \"quad\" or \"disc\"");
  }
  // A material wins: a colour given beside it is not applied.
  if (fields.Has("material")) {
    SetSharedMaterial(MaterialField(fields, "material"));
  } else if (fields.Has("colour")) {
    // A coloured default: equal colours still share one material.
    nlohmann::json description = DefaultMaterialData();
    description["colour"] = fields.json()["colour"];
    SetSharedMaterial(MaterialFromData(FieldReader(description, fields.path())));
  }
}

glm::mat4 SpriteRenderer::QuadMatrix() const {
  // The size scales first, in the sprite's own plane, before the object's transform turns and
  // moves it.
  return glm::scale(transform().localToWorld(), glm::vec3(size, 1));
}

Bounds SpriteRenderer::bounds() const { return quad_->bounds().Transformed(QuadMatrix()); }

void SpriteRenderer::CollectDrawItems(const Camera& /*camera*/, std::vector<DrawItem>& items) {
  // The item holds raw pointers, valid only while this sprite keeps its mesh and material.
  items.push_back({quad_.get(), material_.get(), QuadMatrix()});
}

}  // namespace engine
