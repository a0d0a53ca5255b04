/*
 * Looks the panel group up at each call rather than caching it, adding one on first need.
 */
#include "ui/framework/panels/UiElement.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"

engine::CanvasGroup& UiElement::group() {
  if (auto* existing = gameObject().GetComponent<engine::CanvasGroup>()) return *existing;
  return gameObject().AddComponent<engine::CanvasGroup>();
}
