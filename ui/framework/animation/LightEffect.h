#pragma once
// Sweeps the light band (child "Light") across the widget's parent: a rest of 1 s, a linear pass
// of 0.75 s from just outside one edge to just outside the other, another rest; in a loop.
#include "engine/scene/Component.h"
#include "engine/tween/Sequence.h"

class LightEffect final : public engine::Component {
  COMPONENT_TYPE(LightEffect)
 public:
  engine::Sequence lightSequence;

  // Where the band starts: far enough out that a band tilted by its angle clears the parent's edge.
  static float StartX(float bandAngleDegrees, float bandWidth, float bandHeight, float parentWidth);

 protected:
  void OnEnable() override;
};
