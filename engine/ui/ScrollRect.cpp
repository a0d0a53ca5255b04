/*
 * Moves a content rect inside a view rect by changing its anchored position. Dragging places the
 * content relative to where the drag began, while OnLateFrame measures its speed; after release
 * the same method applies inertia, the elastic return or the clamp. ContentBounds and
 * CalculateOffset define the allowed range for both. Moves go through SetContentPosition, which
 * respects the enabled axes, updates the Transform and reports the new normalised position.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/data/FieldReader.h"
#include "engine/host/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ObjectPath.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
// Past its end the content follows the finger less and less, never more than a view's length.
float RubberDelta(float overStretch, float viewSize) {
  // In a view 100 long, an overshoot of 100 shows as about 35.5; the sign follows the overshoot.
  return (1 - 1 / (std::abs(overStretch) * 0.55f / viewSize + 1)) * viewSize * (overStretch < 0 ? -1.0f : 1.0f);
}

// Critically damped spring step, where e approximates exp(-x) so that long frames stay stable. The
// velocity is updated in place and must be handed back on the next frame.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2 / smoothTime, x = omega * dt;
  float e = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * e;
  return target + (change + temp) * e;
}
}  // namespace

void ScrollRect::OnCreate() {
  RectTransform::Of(gameObject());
  // A handle that is already set is kept, and an empty path leaves it unset without an error.
  ObjectPath::Resolve(content, contentPath_, gameObject(), "RectTransform");
  ObjectPath::Resolve(viewport, viewportPath_, gameObject(), "RectTransform");
}

RectTransform& ScrollRect::ViewRect() const {
  return viewport ? *viewport.Get() : RectTransform::Of(gameObject());
}

UiRect ScrollRect::ContentBounds() const {
  RectTransform* c = content.Get();
  if (!c) return {};
  RectTransform& view = ViewRect();
  UiRect r = c->rect();
  glm::vec2 lo, hi;
  if (c->ParentRectTransform() == &view) {
    // Direct child: computed from the rect data, so a move made this frame counts at once.
    glm::vec2 scale(c->transform().localScale());
    glm::vec2 pivot = c->LocalPivotPosition();
    lo = pivot + r.min() * scale, hi = pivot + r.max() * scale;
  } else {
    // Other arrangements go through world corners, which are only as current as the Transforms
    // between content and view.
    auto corners = c->WorldCorners();
    lo = glm::vec2(1e9f), hi = glm::vec2(-1e9f);
    for (const glm::vec3& corner : corners) {
      glm::vec2 p = view.WorldToLocal(corner);
      lo = glm::min(lo, p), hi = glm::max(hi, p);
    }
  }
  UiRect viewRect = view.rect();
  for (int axis = 0; axis < 2; ++axis) {
    float missing = viewRect.size()[axis] - (hi[axis] - lo[axis]);
    if (missing > 0) {
      // Padding is split by the content's pivot. Content 60 high in a view of 100 with pivot y 1
      // gets all 40 below it, so it rests at the top and has no scroll range.
      lo[axis] -= missing * c->pivot[axis];
      hi[axis] += missing * (1 - c->pivot[axis]);
    }
  }
  return UiRect::FromMinMax(lo, hi);
}

glm::vec2 ScrollRect::CalculateOffset(glm::vec2 delta) const {
  if (movementType == ScrollMovement::Unrestricted) return glm::vec2(0);
  UiRect bounds = ContentBounds(), view = ViewRect().rect();
  glm::vec2 offset(0);
  const bool enabledAxes[2] = {horizontal, vertical};
  for (int axis = 0; axis < 2; ++axis) {
    if (!enabledAxes[axis]) continue;
    float lo = bounds.min()[axis] + delta[axis], hi = bounds.max()[axis] + delta[axis];
    // With a view of 0 to 100 and content from 0 to 300, a delta of 20 opens a gap at the low end
    // and returns -20. The bounds are at least as long as the view, so both ends cannot have a gap
    // at once.
    if (lo > view.min()[axis])
      offset[axis] = view.min()[axis] - lo;
    else if (hi < view.max()[axis])
      offset[axis] = view.max()[axis] - hi;
  }
  return offset;
}

glm::vec2 ScrollRect::normalizedPosition() const {
  UiRect bounds = ContentBounds(), view = ViewRect().rect();
  glm::vec2 result(0);
  for (int axis = 0; axis < 2; ++axis) {
    float range = bounds.size()[axis] - view.size()[axis];
    // Content that fits has no range to divide by and reports 0.
    if (range > 0.001f) result[axis] = (view.min()[axis] - bounds.min()[axis]) / range;
  }
  return result;
}

void ScrollRect::SetNormalizedPosition(int axis, float value) {
  RectTransform* c = content.Get();
  if (!c) return;
  UiRect bounds = ContentBounds(), view = ViewRect().rect();
  float range = bounds.size()[axis] - view.size()[axis];
  // The value is not clamped. For a view of 100 starting at 0 and content of 300, 0.5 wants the
  // content's low edge at -100.
  float wantedMin = view.min()[axis] - value * range;
  glm::vec2 position = c->anchoredPosition;
  position[axis] += wantedMin - bounds.min()[axis];
  SetContentPosition(position);
}

void ScrollRect::SetNormalizedPosition(glm::vec2 position) {
  SetNormalizedPosition(0, position.x);
  SetNormalizedPosition(1, position.y);
  // The single-axis overload leaves the velocity alone.
  velocity_ = glm::vec2(0);
}

void ScrollRect::SetContentPosition(glm::vec2 position) {
  RectTransform* c = content.Get();
  if (!c) return;
  if (!horizontal) position.x = c->anchoredPosition.x;
  if (!vertical) position.y = c->anchoredPosition.y;
  if (position == c->anchoredPosition) return;
  c->anchoredPosition = position;
  // Applied before notifying, because the bounds may be read back from world corners.
  c->ApplyToTransform();
  NotifyIfMoved();
}

void ScrollRect::NotifyIfMoved() {
  glm::vec2 now = normalizedPosition();
  if (now == lastNotified_) return;
  // Stored before the event, so a handler that moves the content again is compared with this
  // position and not the previous one.
  lastNotified_ = now;
  onValueChanged.Invoke(now);
}

glm::vec2 ScrollRect::PointerInView(const PointerEventData& data) const {
  Canvas* canvas = gameObject().GetComponentInParent<Canvas>();
  // Without a canvas the drag is measured in raw screen pixels.
  if (!canvas) return data.position;
  return ViewRect().WorldToLocal(canvas->ScreenToWorld(data.position));
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { velocity_ = glm::vec2(0); }

void ScrollRect::OnBeginDrag(PointerEventData& data) {
  if (!content) return;
  pointerStart_ = PointerInView(data);
  contentStart_ = content->anchoredPosition;
  dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& data) {
  if (!dragging_ || !content) return;
  // Measured from the start of the drag and not added up per event, so after an overshoot the
  // content lines up with the pointer again.
  glm::vec2 position = contentStart_ + (PointerInView(data) - pointerStart_);
  glm::vec2 offset = CalculateOffset(position - content->anchoredPosition);
  position += offset;
  if (movementType == ScrollMovement::Elastic) {
    glm::vec2 view = ViewRect().rect().size();
    for (int axis = 0; axis < 2; ++axis)
      if (offset[axis] != 0) position[axis] -= RubberDelta(offset[axis], view[axis]);
  }
  SetContentPosition(position);
}

// The velocity is kept, as OnLateFrame uses it for the fling.
void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::OnLateFrame() {
  RectTransform* c = content.Get();
  if (!c) return;
  float dt = Engine::Get().clock().unscaledDeltaTime();
  // A paused frame would divide by zero in the speed measurement below.
  if (dt <= 0) return;
  glm::vec2 offset = CalculateOffset(glm::vec2(0));
  if (!dragging_ && (offset != glm::vec2(0) || velocity_ != glm::vec2(0))) {
    glm::vec2 position = c->anchoredPosition;
    for (int axis = 0; axis < 2; ++axis) {
      if (movementType == ScrollMovement::Elastic && offset[axis] != 0) {
        float v = velocity_[axis];
        // The target is the nearest allowed position, recomputed each frame from the current
        // offset.
        position[axis] = SmoothDamp(position[axis], position[axis] + offset[axis], v, elasticity, dt);
        if (std::abs(v) < 1) v = 0;
        velocity_[axis] = v;
      } else if (inertia) {
        // Raising the rate to dt makes the decay independent of frame rate: at 0.135, a speed of
        // 1000 falls to 135 after one second, however many frames that takes.
        velocity_[axis] *= std::pow(decelerationRate, dt);
        if (std::abs(velocity_[axis]) < 1) velocity_[axis] = 0;
        position[axis] += velocity_[axis] * dt;
      } else {
        velocity_[axis] = 0;
      }
    }
    if (movementType == ScrollMovement::Clamped) {
      // Corrects the proposed position before it is applied, so clamped content never shows past
      // its end.
      position += CalculateOffset(position - c->anchoredPosition);
    }
    SetContentPosition(position);
  }
  if (dragging_ && inertia) {
    glm::vec2 fresh = (c->anchoredPosition - previousPosition_) / dt;
    // Smooths the measured speed so that one uneven frame does not decide the fling; a frame of
    // 0.02 s contributes 20%.
    velocity_ = glm::mix(velocity_, fresh, std::min(1.0f, dt * 10));
  }
  // Recorded outside drags too, so the first frame of a drag measures only its own movement.
  previousPosition_ = c->anchoredPosition;
}

void ScrollRect::ReadFields(FieldReader& fields) {
  // Only paths are stored here; OnCreate turns them into handles.
  fields.Read("content", contentPath_);
  fields.Read("viewport", viewportPath_);
  fields.Read("horizontal", horizontal);
  fields.Read("vertical", vertical);
  fields.Read("movementType", movementType);
  fields.Read("elasticity", elasticity);
  fields.Read("inertia", inertia);
  fields.Read("decelerationRate", decelerationRate);
}

}  // namespace engine
