#pragma once
// The base of everything drawn on a canvas. A graphic fills a mesh in its rect's local space each
// time the canvas is batched; subclasses (and custom-mesh graphics of the game) override
// PopulateMesh. Graphics with raycastTarget set are what pointer raycasts hit.

#include <glm/glm.hpp>
#include <memory>

#include "engine/scene/Component.h"
#include "engine/ui/UiMesh.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiTexture.h"

namespace engine {

class RectTransform;

class Graphic : public Component {
 public:
  glm::vec4 color{1};
  // Multiplies `color` when drawn; controls tint their graphic here so code may own `color`.
  glm::vec4 tint{1};
  bool raycastTarget = true;
  UiMaterial material = UiMaterial::Default;  // the grayscale material overrides per graphic

  RectTransform& rectTransform() const;
  // The texture its mesh samples; plain white unless overridden.
  virtual std::shared_ptr<UiTexture> mainTexture() const { return UiTexture::White(); }
  // Fills `mesh` (cleared by the caller) in local rect space.
  virtual void PopulateMesh(UiMesh& mesh);
  // Whether a point in local rect space counts as a hit; the rect test is done before.
  virtual bool IsRaycastLocationValid(glm::vec2 /*local*/) const { return true; }

  void ReadFields(FieldReader& fields) override;

 protected:
  Graphic() = default;
  void OnCreate() override;
};

// A graphic whose mesh code supplies at run time.
class MeshGraphic final : public Graphic {
  COMPONENT_TYPE(MeshGraphic)
 public:
  std::shared_ptr<UiTexture> texture;
  UiMesh mesh;
  std::shared_ptr<UiTexture> mainTexture() const override { return texture ? texture : UiTexture::White(); }
  void PopulateMesh(UiMesh& out) override { out = mesh; }
};

}  // namespace engine
