#pragma once
// The panel at the start of a challenge level, before the first touch: its home button leaves the
// challenge and goes back to the challenges screen, on the box of the challenge just left.
#include "ui/framework/panels/UiElement.h"

class ChallengeStartMenu final : public UiElement {
  COMPONENT_TYPE(ChallengeStartMenu)
 public:
  void OnHomeButtonPressed();

 protected:
  void OnFirstFrame() override;
};
