#pragma once
// The framework's own panels. The game's panel manager finds the full-screen flash by its class;
// the wait overlay stands on the stack while a rewarded video is being requested and swallows the
// back key meanwhile.
#include "ui/framework/panels/UiElement.h"

class Flash final : public UiElement {
  COMPONENT_TYPE(Flash)
};

class WaitOverlay final : public UiElement {
  COMPONENT_TYPE(WaitOverlay)
 public:
  bool HandleBackButton() override { return true; }
};
