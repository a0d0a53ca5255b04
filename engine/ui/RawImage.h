#pragma once
// A texture drawn in a rect through a UV rectangle (render targets, video frames, tiled patterns).

#include <memory>

#include "engine/ui/Graphic.h"

namespace engine {

class RawImage final : public Graphic {
  COMPONENT_TYPE(RawImage)
 public:
  std::shared_ptr<UiTexture> texture;
  UiRect uvRect{0, 0, 1, 1};

  std::shared_ptr<UiTexture> mainTexture() const override { return texture ? texture : UiTexture::White(); }
  void PopulateMesh(UiMesh& mesh) override;
  void ReadFields(FieldReader& fields) override;
};

}  // namespace engine
