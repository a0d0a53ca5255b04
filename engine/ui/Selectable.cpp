/*
 * Tracks whether a pointer is over or pressing a control and turns that into a tint on its target
 * graphic. The pointer handlers only set a flag and reapply the tint; the state is worked out
 * afresh from the flags and interactability each time. The tint is also reapplied every late
 * frame, which picks up changes to the switch, the colours or the groups above.
 */
#include "engine/ui/Selectable.h"

#include "engine/data/FieldReader.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ObjectPath.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Selectable::OnCreate() {
  RectTransform::Of(gameObject());
  ObjectPath::Resolve(targetGraphic, targetGraphicPath_, gameObject(), "Graphic");
  // Falls back to the object's own graphic only if no target was set, by code or by the path.
  if (!targetGraphic.WasSet()) targetGraphic = gameObject().GetComponent<Graphic>();
}

bool Selectable::IsInteractable() const { return interactable && CanvasGroup::AllowsInteraction(gameObject()); }

SelectableState Selectable::state() const {
  // The order ranks the states: disabled hides a press, and a press hides the highlight. A press
  // therefore stays shown when the pointer leaves while held.
  if (!IsInteractable()) return SelectableState::Disabled;
  if (pointerDown_) return SelectableState::Pressed;
  if (pointerInside_) return SelectableState::Highlighted;
  return SelectableState::Normal;
}

void Selectable::ApplyTint() {
  Graphic* graphic = targetGraphic.Get();
  if (!graphic || !colorTint) return;
  const glm::vec4* tint = &colors.normalColor;
  switch (state()) {
    case SelectableState::Highlighted: tint = &colors.highlightedColor; break;
    case SelectableState::Pressed: tint = &colors.pressedColor; break;
    case SelectableState::Disabled: tint = &colors.disabledColor; break;
    case SelectableState::Normal: break;
  }
  // The multiplier scales alpha too: at 2, the default disabled alpha of 0.5 becomes 1.
  graphic->tint = glm::clamp(*tint * colors.colorMultiplier, 0.0f, 1.0f);
}

void Selectable::OnPointerEnter(PointerEventData&) {
  pointerInside_ = true;
  ApplyTint();
}
void Selectable::OnPointerExit(PointerEventData&) {
  pointerInside_ = false;
  ApplyTint();
}
void Selectable::OnPointerDown(PointerEventData&) {
  pointerDown_ = true;
  ApplyTint();
}
void Selectable::OnPointerUp(PointerEventData&) {
  pointerDown_ = false;
  ApplyTint();
}

void Selectable::OnDisable() {
  // Forgets the pointer, so the control does not come back highlighted or pressed when enabled
  // again.
  pointerInside_ = pointerDown_ = false;
  ApplyTint();
}

void Selectable::ReadFields(FieldReader& fields) {
  fields.Read("interactable", interactable);
  fields.Read("colorTint", colorTint);
  fields.Read("targetGraphic", targetGraphicPath_);
  fields.Read("normalColor", colors.normalColor);
  fields.Read("highlightedColor", colors.highlightedColor);
  fields.Read("pressedColor", colors.pressedColor);
  fields.Read("disabledColor", colors.disabledColor);
}

}  // namespace engine
