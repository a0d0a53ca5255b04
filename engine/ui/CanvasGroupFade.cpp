/*
 * Builds the tween that moves a group's alpha from its current value.
 */
#include "engine/ui/CanvasGroupFade.h"

#include "engine/scene/GameObject.h"

namespace engine {

Tween FadeCanvasGroup(CanvasGroup& group, float alpha, float duration) {
  Handle<CanvasGroup> handle(&group);
  // Both lambdas go through the handle, so once the group is gone reads give 0 and writes do
  // nothing.
  return Tween::To<float>([handle] { return handle ? handle->alpha : 0.0f; },
                          [handle](float value) {
                            if (handle) handle->alpha = value;
                          },
                          alpha, duration)
      .SetEase(Ease::Linear)
      .SetUpdate(TimeMode::Unscaled)
      .SetTarget(&group)
      .SetLink(&group.gameObject());
}

}  // namespace engine
