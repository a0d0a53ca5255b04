#pragma once
// A debugging rect that covers exactly the safe area, placed at its first frame.
#include "engine/scene/Component.h"

class SafeAreaIndicator final : public engine::Component {
  COMPONENT_TYPE(SafeAreaIndicator)
 protected:
  void OnFirstFrame() override;
};
