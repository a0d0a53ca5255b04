/*
 * Shows and hides panel groups by driving alpha, raycast blocking and activity together. Each fade
 * and each instant switch first stops the tweens on the group, so an older fade can neither
 * overwrite the new alpha nor deactivate a panel just shown. IsActive decides visibility and
 * SetActive changes it, both taking a canvas's enabled state into account; widget animations start
 * only on what is visible by that test.
 */
#include "ui/framework/panels/Ui.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasGroupFade.h"
#include "engine/ui/EventSystem.h"
#include "kernel/app/App.h"
#include "kernel/input/Input.h"
#include "kernel/utils/QSceneObject.h"
#include "ui/framework/animation/AnimatedUiElement.h"

namespace {

void StopTweens(engine::CanvasGroup& group) { engine::Tween::KillAll(&group); }

void CollectAnimated(engine::GameObject& object, std::vector<AnimatedUiElement*>& found) {
  if (!object.activeInHierarchy()) return;
  for (AnimatedUiElement* element : object.GetComponents<AnimatedUiElement>()) found.push_back(element);
  for (const auto& child : object.children()) CollectAnimated(*child, found);
}

}  // namespace

void Ui::Show(engine::CanvasGroup& group, bool fade, bool animated, float fadeSpeed) {
  if (fade)
    FadeIn(group, fadeSpeed);
  else
    MakeVisible(group);
  // Comes last, because widgets on an inactive panel are not collected.
  if (animated) AnimateElements(group.transform(), true);
}

void Ui::Hide(engine::CanvasGroup& group, bool fade, bool animated, float fadeSpeed) {
  if (!fade && !animated) {
    MakeInvisible(group);
    return;
  }
  // With animation but no fade the group still fades, as hiding it at once would take the widgets
  // away before their animation is seen.
  FadeOut(group, fadeSpeed);
  if (animated) AnimateElements(group.transform(), false);
}

void Ui::FadeIn(engine::CanvasGroup& group, float speed, bool nonInteractableTillFullyActive) {
  StopTweens(group);
  if (!IsActive(group.gameObject())) {
    // Only a hidden panel starts from 0; one caught while fading out carries on from its present
    // alpha. From 0.25 at speed 1 the rest takes 0.15 seconds.
    group.alpha = 0;
    SetActive(group.gameObject(), true);
  }
  group.blocksRaycasts = true;
  group.interactable = !nonInteractableTillFullyActive;
  engine::Tween tween = engine::FadeCanvasGroup(group, 1, (1 - group.alpha) * FADE_DURATION / speed);
  if (nonInteractableTillFullyActive) {
    engine::Handle<engine::CanvasGroup> handle(&group);
    tween.OnComplete([handle] {
      if (handle) handle->interactable = true;
    });
  }
}

void Ui::FadeOut(engine::CanvasGroup& group, float speed) {
  StopTweens(group);
  // Dropped at the start, so the panel stops catching pointers while it is still fading.
  group.blocksRaycasts = false;
  engine::Handle<engine::GameObject> object(&group.gameObject());
  // A kill never fires OnComplete, so a fade stopped by another one leaves the object active.
  engine::FadeCanvasGroup(group, 0, group.alpha * FADE_DURATION / speed).OnComplete([object] {
    if (object) SetActive(*object, false);
  });
}

void Ui::MakeVisible(engine::CanvasGroup& group) {
  StopTweens(group);
  SetActive(group.gameObject(), true);
  group.alpha = 1;
  group.blocksRaycasts = true;
}

void Ui::MakeInvisible(engine::CanvasGroup& group) {
  StopTweens(group);
  SetActive(group.gameObject(), false);
  group.alpha = 0;
  group.blocksRaycasts = false;
}

void Ui::PlayAppearAnimation(engine::Transform& parent) { AnimateElements(parent, true); }
void Ui::PlayDisappearAnimation(engine::Transform& parent) { AnimateElements(parent, false); }

void Ui::AnimateElements(engine::Transform& parent, bool appear) {
  std::vector<AnimatedUiElement*> elements;
  CollectAnimated(parent.gameObject(), elements);
  // Handles, because one widget's Appear or Disappear may destroy another; each is tested again
  // just before its turn.
  std::vector<engine::Handle<AnimatedUiElement>> handles(elements.begin(), elements.end());
  for (const auto& handle : handles) {
    AnimatedUiElement* element = handle.Get();
    if (!IsAnimatedElementActive(element)) continue;
    if (appear)
      element->Appear();
    else
      element->Disappear();
  }
}

bool Ui::IsAnimatedElementActive(const AnimatedUiElement* element) {
  return element && element->enabled() && IsActive(element->gameObject());
}

bool Ui::IsActive(const engine::GameObject& object) {
  if (!object.activeInHierarchy()) return false;
  const auto* canvas = object.GetComponentInParent<engine::Canvas>();
  return !canvas || canvas->enabled();
}

void Ui::SetActive(engine::GameObject& object, bool active) {
  // A canvas panel whose object is inactive needs both the object and the canvas switched on;
  // hiding it later leaves the object active.
  if (active && !object.activeSelf()) object.SetActive(true);
  if (auto* canvas = object.GetComponent<engine::Canvas>()) {
    // The layer follows the canvas state and is rewritten only when that changes.
    if (canvas->enabled() != active) {
      canvas->SetEnabled(active);
      Utils::QSceneObject::SetLayer(object, active ? "UI" : "Default", true);
    }
    return;
  }
  if (!active && object.activeSelf()) object.SetActive(false);
}

bool Ui::IsPointerOverUIObject() {
  // Without an event system the answer is false.
  const engine::EventSystem* events = engine::EventSystem::current();
  return events && events->IsPointerOverUi(Input::mousePosition());
}

const engine::AnimationCurve& Ui::GetElasticEase() { return App::GetUiElasticEase(); }

void Ui::ApplyElasticEase(engine::Tween& tween) {
  const engine::AnimationCurve& curve = GetElasticEase();
  if (curve.IsEmpty())
    tween.SetEase(engine::Ease::OutElastic);
  else
    tween.SetEase(curve);
}
