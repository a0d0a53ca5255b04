#pragma once
// Overrides how a layout group sizes this object; -1 leaves a value to the object's content.

#include "engine/scene/Component.h"

namespace engine {

class LayoutElement final : public Component {
  COMPONENT_TYPE(LayoutElement)
 public:
  bool ignoreLayout = false;
  float preferredWidth = -1, preferredHeight = -1;
  float flexibleWidth = -1, flexibleHeight = -1;

  void ReadFields(FieldReader& fields) override;
};

}  // namespace engine
