#pragma once
// A flat picture in the world: a quad of `size` in the object's x-y plane, facing its -z, drawn
// with a texture and colour. Sprites holding the same material and texture draw in one batch;
// `material()` and `SetColour` give this sprite its own copy, as mesh renderers do.
//
// Data: "size" [w, h]; "shape": "quad" (default) or "disc" (round, within the same size); "colour"; or "material" as in mesh/MeshFromData.h (default: unlit,
// transparent, seen from both sides).

#include "engine/render/RendererComponent.h"

namespace engine {

class SpriteRenderer : public RendererComponent {
  COMPONENT_TYPE(SpriteRenderer)
 public:
  SpriteRenderer();

  glm::vec2 size{1};

  const MaterialPtr& sharedMaterial() const { return material_; }
  void SetSharedMaterial(MaterialPtr material);
  // This sprite's own material: copied from the shared one the first time it is asked for.
  const MaterialPtr& material();
  const glm::vec4& colour() const { return material_->colour; }
  void SetColour(const glm::vec4& colour) { material()->colour = colour; }
  void SetTexture(std::shared_ptr<const gl::Texture> texture) { material()->texture = std::move(texture); }

  void ReadFields(FieldReader& fields) override;

  Bounds bounds() const override;
  void CollectDrawItems(const Camera& camera, std::vector<DrawItem>& items) override;

 private:
  glm::mat4 QuadMatrix() const;

  MeshPtr quad_;
  MaterialPtr material_;
  bool ownsMaterial_ = false;
};

}  // namespace engine
