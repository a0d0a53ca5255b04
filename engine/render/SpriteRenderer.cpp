#include "engine/render/SpriteRenderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/data/FieldReader.h"
#include "engine/render/mesh/MeshBuilders.h"
#include "engine/render/mesh/MeshFromData.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {

// One unit quad for every sprite, so they batch; the sprite's size scales it.
MeshPtr UnitQuad() {
  static std::weak_ptr<Mesh> shared;
  if (MeshPtr mesh = shared.lock()) return mesh;
  MeshPtr mesh = MeshBuilders::Quad(glm::vec2(1));
  shared = mesh;
  return mesh;
}

nlohmann::json DefaultMaterialData() {
  return {{"name", "Default Sprite"}, {"shading", "unlit"}, {"blend", "transparent"}, {"cullBackFaces", false}};
}

}  // namespace

SpriteRenderer::SpriteRenderer()
    : quad_(UnitQuad()), material_(MaterialFromData(FieldReader(DefaultMaterialData(), "SpriteRenderer"))) {}

void SpriteRenderer::SetSharedMaterial(MaterialPtr material) {
  if (!material) return;
  material_ = std::move(material);
  ownsMaterial_ = false;
}

const MaterialPtr& SpriteRenderer::material() {
  if (!ownsMaterial_) material_ = material_->Clone();
  ownsMaterial_ = true;
  return material_;
}

void SpriteRenderer::ReadFields(FieldReader& fields) {
  fields.Read("size", size);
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
  return glm::scale(transform().localToWorld(), glm::vec3(size, 1));
}

Bounds SpriteRenderer::bounds() const { return quad_->bounds().Transformed(QuadMatrix()); }

void SpriteRenderer::CollectDrawItems(const Camera& /*camera*/, std::vector<DrawItem>& items) {
  items.push_back({quad_.get(), material_.get(), QuadMatrix()});
}

}  // namespace engine
