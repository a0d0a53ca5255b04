/*
 * Runs one endless relative rotation while enabled, and on disable kills it and restores the angle
 * captured on the first enable.
 */
#include "ui/framework/animation/RotatingUiElement.h"

#include <cmath>

#include "engine/data/FieldReader.h"
#include "engine/scene/GameObject.h"

void RotatingUiElement::OnEnable() {
  engine::Transform& t = transform();
  // Captured once. The angle is normalised, -90 to 270 for example, so a captured value does not
  // collide with the mark -1.
  if (initialAngle == -1) initialAngle = std::fmod(t.localEulerAngles().z + 360.0f, 360.0f);
  rotationTweener.Kill();
  rotationTweener = engine::Tween::LocalRotate(t, {0, 0, clockWise ? -360.0f : 360.0f}, period,
                                               engine::RotateMode::LocalAxisAdd)
                        .SetEase(engine::Ease::Linear)
                        .SetLoops(-1, engine::LoopType::Incremental)
                        .SetUpdate(engine::TimeMode::Unscaled);
}

void RotatingUiElement::OnDisable() {
  rotationTweener.Kill();
  if (initialAngle != -1) transform().SetLocalEulerAngles({0, 0, initialAngle});
}

void RotatingUiElement::ReadFields(engine::FieldReader& fields) {
  fields.Read("period", period);
  fields.Read("clockWise", clockWise);
}
