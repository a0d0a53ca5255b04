#pragma once
// Repeats a raw image's texture across its rect, each repeat twice as wide as high.
#include "engine/scene/Component.h"

class TiledTextureRawImage final : public engine::Component {
  COMPONENT_TYPE(TiledTextureRawImage)
 public:
  void SizeToParent();

 protected:
  void OnEnable() override { SizeToParent(); }
};
