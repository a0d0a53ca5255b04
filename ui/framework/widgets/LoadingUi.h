#pragma once
// The loading screen's root: stretched over its parent, with the build's version in its child
// "Version", kept clear of the screen's cut-outs.
#include "engine/scene/Component.h"

class LoadingUi final : public engine::Component {
  COMPONENT_TYPE(LoadingUi)
 protected:
  void OnFirstFrame() override;
};
