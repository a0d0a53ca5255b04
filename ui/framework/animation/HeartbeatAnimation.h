#pragma once
// Beats a widget twice a second in a loop: two quick swells to 1.1 between rests, 1 s a cycle.
// Disabling leaves the beat running; the next enable replaces it.
#include "engine/scene/Component.h"
#include "engine/tween/Sequence.h"

class HeartbeatAnimation final : public engine::Component {
  COMPONENT_TYPE(HeartbeatAnimation)
 public:
  engine::Sequence heartbeatSequence;

 protected:
  void OnEnable() override;
};
