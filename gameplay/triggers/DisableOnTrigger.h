#pragma once
// A vanishing obstacle: switched off when its trigger fires, or at its first frame without one.

#include "gameplay/triggers/Triggerable.h"

namespace gameplay {

class DisableOnTrigger final : public Triggerable {
  COMPONENT_TYPE(DisableOnTrigger)

 public:
  void OnTrigger() override;

 protected:
  void OnFirstFrame() override;
};

}  // namespace gameplay
