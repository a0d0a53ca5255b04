/*
 * Keeps a value within two limits and mirrors it in the anchors of a fill and a handle. A press or
 * drag is turned into a fraction of the slider's area, then into a value, and ends in the same
 * setter that code uses. That setter clamps, stores, redraws and notifies, in that order.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/data/FieldReader.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ObjectPath.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Slider::OnCreate() {
  Selectable::OnCreate();
  ObjectPath::Resolve(fillRect, fillRectPath_, gameObject(), "RectTransform");
  ObjectPath::Resolve(handleRect, handleRectPath_, gameObject(), "RectTransform");
}

float Slider::Clamped(float v) const {
  // The limits may come in either order; clamping with lo above hi would be undefined.
  float lo = std::min(minValue_, maxValue_), hi = std::max(minValue_, maxValue_);
  v = std::clamp(v, lo, hi);
  return wholeNumbers_ ? std::round(v) : v;
}

void Slider::Set(float v, bool notify) {
  v = Clamped(v);
  // An unchanged value returns here, without an event. Dragging across one step of a whole-number
  // slider thus fires nothing until the rounded value moves.
  if (v == value_) return;
  value_ = v;
  UpdateVisuals();
  if (notify) onValueChanged.Invoke(value_);
}

float Slider::normalizedValue() const {
  // Equal limits would divide by zero. Swapped limits work: 7 between 10 and 0 gives -3 / -10 =
  // 0.3.
  if (minValue_ == maxValue_) return 0;
  return std::clamp((value_ - minValue_) / (maxValue_ - minValue_), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float normalized) {
  SetValue(minValue_ + (maxValue_ - minValue_) * std::clamp(normalized, 0.0f, 1.0f));
}

void Slider::SetMinValue(float v) {
  minValue_ = v;
  Set(value_, true);
  // The fraction can change although the value does not: 5 in 0 to 10 sits at 0.5, but at 0.75
  // once the minimum is -10. The setter skips its redraw then, so it is done here.
  UpdateVisuals();
}

void Slider::SetMaxValue(float v) {
  maxValue_ = v;
  Set(value_, true);
  UpdateVisuals();
}

void Slider::SetWholeNumbers(bool whole) {
  wholeNumbers_ = whole;
  Set(value_, true);
}

void Slider::UpdateVisuals() {
  int axis = direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft ? 0 : 1;
  bool reversed = direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
  float n = normalizedValue();
  if (RectTransform* fill = fillRect.Get()) {
    fill->anchorMin[axis] = reversed ? 1 - n : 0;
    // At a fraction of 0.25 a reversed fill spans 0.75 to 1 and the handle sits at 0.75; across
    // the axis both stretch over the full parent.
    fill->anchorMax[axis] = reversed ? 1 : n;
    fill->anchorMin[1 - axis] = 0;
    fill->anchorMax[1 - axis] = 1;
  }
  if (RectTransform* handle = handleRect.Get()) {
    handle->anchorMin[axis] = handle->anchorMax[axis] = reversed ? 1 - n : n;
    handle->anchorMin[1 - axis] = 0;
    handle->anchorMax[1 - axis] = 1;
  }
}

void Slider::SetFromPointer(const PointerEventData& data) {
  // The area the fill (or else the handle) moves in is the parent of either.
  RectTransform* reference = fillRect ? fillRect->ParentRectTransform() : nullptr;
  if (!reference && handleRect) reference = handleRect->ParentRectTransform();
  if (!reference) reference = &RectTransform::Of(gameObject());
  Canvas* canvas = gameObject().GetComponentInParent<Canvas>();
  if (!canvas) return;
  glm::vec2 local = reference->WorldToLocal(canvas->ScreenToWorld(data.position));
  UiRect area = reference->rect();
  int axis = direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft ? 0 : 1;
  if (area.size()[axis] <= 0) return;
  // With an area 200 wide starting at -100, a pointer at 50 gives 0.75, or 0.25 from right to
  // left. Positions outside the area are clamped by the normalized setter, so a drag may
  // overshoot.
  float n = (local[axis] - area.min()[axis]) / area.size()[axis];
  if (direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom) n = 1 - n;
  SetNormalizedValue(n);
}

void Slider::OnPointerDown(PointerEventData& data) {
  Selectable::OnPointerDown(data);
  if (IsInteractable()) SetFromPointer(data);
}

void Slider::OnDrag(PointerEventData& data) {
  if (IsInteractable()) SetFromPointer(data);
}

void Slider::ReadFields(FieldReader& fields) {
  Selectable::ReadFields(fields);
  fields.Read("direction", direction);
  fields.Read("minValue", minValue_);
  fields.Read("maxValue", maxValue_);
  fields.Read("wholeNumbers", wholeNumbers_);
  fields.Read("fillRect", fillRectPath_);
  fields.Read("handleRect", handleRectPath_);
  float v = value_;
  // Read after the limits and rounding flag, since the clamp uses them. It is stored directly, so
  // loading fires no event; enabling draws it.
  if (fields.Read("value", v)) value_ = Clamped(v);
}

}  // namespace engine
