#pragma once
// A post effect on a camera: after the camera has drawn, everything on its target so far is
// mixed towards gray by `blend` (0 none, 1 fully gray).

#include "engine/scene/Component.h"

namespace engine {

class GrayscaleEffect : public Component {
  COMPONENT_TYPE(GrayscaleEffect)
 public:
  float blend = 1;
  void ReadFields(FieldReader& fields) override;
};

}  // namespace engine
