/*
 * Computes where the light band must start to be out of sight, then loops a linear move from there
 * to the mirrored position. The geometry is read once per enable, so a later change of size or
 * angle counts only from the next enable.
 */
#include "ui/framework/animation/LightEffect.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

// Half the tilted band's horizontal extent plus half the parent's width, negated. A band 40 by 200
// at 330 degrees gives theta 30, so -(34.6 + 100 + 300) / 2 = -217.3 for a parent 300 wide.
float LightEffect::StartX(float bandAngleDegrees, float bandWidth, float bandHeight, float parentWidth) {
  float theta = glm::radians(360 - bandAngleDegrees);
  return -(bandWidth * std::cos(theta) + bandHeight * std::sin(theta) + parentWidth) / 2;
}

void LightEffect::OnEnable() {
  // Comes before the search for the child, so a missing "Light" leaves no old sweep running.
  lightSequence.Kill();
  engine::GameObject* light = gameObject().Find("Light");
  if (!light) {
    engine::Log::Error("No child \"Light\" to sweep", ToString());
    return;
  }
  auto& band = engine::RectTransform::Of(*light);
  // Brings a negative angle into the range 0 to 360: -30 becomes 330.
  float angle = std::fmod(light->transform().eulerAngles().z + 360.0f, 360.0f);
  engine::RectTransform* parent = engine::RectTransform::Of(gameObject()).ParentRectTransform();
  float parentWidth = parent ? parent->rect().width : 0;
  float x0 = StartX(angle, band.rect().width, band.rect().height, parentWidth);
  band.anchoredPosition.x = x0;
  engine::Handle<engine::RectTransform> handle(&band);
  // The tween holds a handle, not a pointer, and both accessors check it because the band may be
  // destroyed in mid-sweep.
  auto sweep = engine::Tween::To<float>([handle] { return handle ? handle->anchoredPosition.x : 0.0f; },
                                        [handle](float x) {
                                          if (handle) handle->anchoredPosition.x = x;
                                        },
                                        -x0, 0.75f)
                   .SetEase(engine::Ease::Linear)
                   .SetLink(light);
  lightSequence = engine::Sequence::Create();
  lightSequence.AppendInterval(1).Append(sweep).AppendInterval(1);
  lightSequence.SetLoops(-1).SetUpdate(engine::TimeMode::Unscaled);
}
