/*
 * Holds an on/off value and enables or disables a check graphic to match it.
 */
#include "engine/ui/Toggle.h"

#include "engine/data/FieldReader.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ObjectPath.h"

namespace engine {

void Toggle::SetIsOn(bool on, bool notify) {
  if (on == isOn_) return;
  isOn_ = on;
  // The graphic is updated before the event, so listeners see the new state.
  ShowCheck();
  if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::OnCreate() {
  Selectable::OnCreate();
  ObjectPath::Resolve(graphic, graphicPath_, gameObject(), "Graphic");
}

void Toggle::ShowCheck() {
  if (Graphic* check = graphic.Get()) check->SetEnabled(isOn_);
}

void Toggle::OnPointerClick(PointerEventData&) {
  if (IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::ReadFields(FieldReader& fields) {
  Selectable::ReadFields(fields);
  // Written directly, so loading fires no event; the graphic follows on enabling.
  fields.Read("isOn", isOn_);
  fields.Read("graphic", graphicPath_);
}

}  // namespace engine
