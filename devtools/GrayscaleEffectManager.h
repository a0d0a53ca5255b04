#pragma once
// Turns the whole picture grey and back (the C key): a grey post effect on every camera present at
// that moment, or taken away from every camera again.

#include "engine/scene/Component.h"

class GrayscaleEffectManager final : public engine::Component {
  COMPONENT_TYPE(GrayscaleEffectManager)
 public:
  void Toggle();
  bool IsGrayscale() const { return grayscale; }

 protected:
  void OnFirstFrame() override;

 private:
  bool grayscale = false;
};
