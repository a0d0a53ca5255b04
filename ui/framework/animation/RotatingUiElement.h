#pragma once
// Turns a widget endlessly about its z axis, one turn per period; disabling puts it back at the
// angle it had when first enabled.
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

class RotatingUiElement final : public engine::Component {
  COMPONENT_TYPE(RotatingUiElement)
 public:
  float period = 8;  // seconds per turn
  bool clockWise = true;
  engine::Tween rotationTweener;
  float initialAngle = -1;  // degrees; -1 until captured

  void ReadFields(engine::FieldReader& fields) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};
