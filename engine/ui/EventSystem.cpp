/*
 * Queues input between frames and turns it into handler calls when Process runs. Each pointer
 * input refreshes the record kept for its id, raycasts, and then passes through hover, press, move
 * and release in that order. The records and hover chains last from frame to frame, which is how a
 * press, a drag and a click are tied together. Text and keys go out after the pointers, so they
 * reach the object that this frame's presses selected.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/data/FieldReader.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventDispatch.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiDrawOrder.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {
std::vector<Handle<EventSystem>>& Enabled() {
  static std::vector<Handle<EventSystem>> systems;
  return systems;
}

std::vector<GameObject*> Ancestry(GameObject* object) {
  std::vector<GameObject*> chain;
  for (GameObject* o = object; o; o = o->parent()) chain.push_back(o);
  return chain;
}
}  // namespace

EventSystem* EventSystem::current() {
  auto& systems = Enabled();
  // Handles that no longer resolve are dropped first, so back() is a live system.
  std::erase_if(systems, [](const Handle<EventSystem>& h) { return !h; });
  return systems.empty() ? nullptr : systems.back().Get();
}

void EventSystem::OnEnable() {
  UiSystem::Get();  // the Input phase hook that drives Process
  Enabled().push_back(this);
}

void EventSystem::OnDisable() { std::erase(Enabled(), Handle<EventSystem>(this)); }

std::vector<RaycastResult> EventSystem::RaycastAll(glm::vec2 screenPoint) const {
  std::vector<RaycastResult> hits;
  UiSystem& system = UiSystem::Get();
  system.UpdateLayout();
  std::vector<Canvas*> canvases = system.SortedCanvases();
  std::vector<DrawEntry> entries;
  // Canvases and their entries are both walked backwards, which puts the topmost graphic first in
  // the result.
  for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
    entries.clear();
    UiDrawOrder::Collect(**canvas, entries);
    glm::vec3 world = (*canvas)->ScreenToWorld(screenPoint);
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
      Graphic& graphic = *entry->graphic;
      if (!entry->raycastable || !graphic.raycastTarget) continue;
      // A graphic cut away by its clip rectangle takes no hit there, though its own rectangle may
      // contain the point.
      if (entry->clipped && !entry->clip.Contains(glm::vec2(world))) continue;
      RectTransform& rt = graphic.rectTransform();
      if (!rt.ContainsWorldPoint(world) || !graphic.IsRaycastLocationValid(rt.WorldToLocal(world))) continue;
      hits.push_back({&graphic.gameObject(), &graphic, *canvas, world});
    }
  }
  return hits;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
  const PointerEventData* data = Pointer(pointerId);
  return data && data->pointerEnter;
}

const PointerEventData* EventSystem::Pointer(int pointerId) const {
  auto found = pointers_.find(pointerId);
  return found == pointers_.end() ? nullptr : &found->second;
}

void EventSystem::SetSelectedGameObject(GameObject* object) {
  if (selected_.Get() == object) return;
  GameObject* previous = selected_.Get();
  // Stored before the handlers run, so OnDeselect already sees the new selection, and selecting
  // the same object from there returns early.
  selected_ = object;
  EventDispatch::Execute<IDeselectHandler>(previous, [](IDeselectHandler& h) { h.OnDeselect(); });
}

bool EventSystem::WantsTextInput() const {
  GameObject* selected = selected_.Get();
  if (!selected) return false;
  for (const auto& c : selected->components())
    if (auto* handler = dynamic_cast<ITextInputHandler*>(c.get()); handler && handler->WantsTextInput()) return true;
  return false;
}

void EventSystem::Process() {
  // The queue is moved out first: input fed by a handler waits for the next Process and does not
  // disturb this loop.
  auto inputs = std::move(queued_);
  queued_.clear();
  for (const PointerInput& input : inputs) ProcessPointer(input);
  DeliverText();
}

void EventSystem::DeliverText() {
  auto texts = std::move(queuedText_);
  auto keys = std::move(queuedKeys_);
  queuedText_.clear();
  queuedKeys_.clear();
  GameObject* target = selected_.Get();
  for (const std::string& text : texts)
    EventDispatch::Execute<ITextInputHandler>(target, [&](ITextInputHandler& h) { h.OnTextInput(text); });
  // The selection is read again for each key, so when a key's handler changes it, the remaining
  // keys go to the new object or to none.
  for (UiKey key : keys) EventDispatch::Execute<ITextInputHandler>(selected_.Get(), [&](ITextInputHandler& h) { h.OnKey(key); });
}

void EventSystem::ProcessPointer(const PointerInput& input) {
  auto [it, isNew] = pointers_.try_emplace(input.id);
  PointerEventData& data = it->second;
  data.pointerId = input.id;
  // A pointer seen for the first time has no earlier position to measure from.
  data.delta = isNew ? glm::vec2(0) : input.position - data.position;
  data.position = input.position;
  std::vector<RaycastResult> hits = RaycastAll(input.position);
  data.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
  GameObject* hit = data.pointerCurrentRaycast.gameObject.Get();

  bool touch = input.id != MOUSE_POINTER_ID;
  // A finger is only over something while it touches; the mouse hovers.
  if (!touch || input.pressed || data.isDown) UpdateHover(data, hit);
  if (input.pressed) Press(data, hit);
  if (data.isDown) Move(data);
  // An input with both flags set goes down and up in one pass. A release without a press sends
  // nothing.
  if (input.released && data.isDown) Release(data, hit);
  // Hover ends after the release, so up and click handlers still find pointerEnter set.
  if (touch && input.released) UpdateHover(data, nullptr);
}

void EventSystem::UpdateHover(PointerEventData& data, GameObject* hit) {
  std::vector<Handle<GameObject>>& old = hovered_[data.pointerId];
  std::vector<GameObject*> fresh = Ancestry(hit);
  auto contains = [](const std::vector<GameObject*>& list, GameObject* o) {
    return std::find(list.begin(), list.end(), o) != list.end();
  };
  // The old chain is copied and the new one stored before any handler runs. Objects in both chains
  // get no event: moving between two buttons of one panel leaves the panel entered.
  std::vector<Handle<GameObject>> previous = old;
  old.assign(fresh.begin(), fresh.end());
  data.pointerEnter = hit;
  for (const Handle<GameObject>& h : previous)
    if (GameObject* o = h.Get(); o && !contains(fresh, o))
      EventDispatch::Execute<IPointerExitHandler>(o, [&](IPointerExitHandler& x) { x.OnPointerExit(data); });
  // Enters run from the root down, while the exits above run from the deepest object up.
  for (auto o = fresh.rbegin(); o != fresh.rend(); ++o) {
    bool wasHovered = std::any_of(previous.begin(), previous.end(), [&](const auto& h) { return h.Get() == *o; });
    if (!wasHovered)
      EventDispatch::Execute<IPointerEnterHandler>(*o, [&](IPointerEnterHandler& x) { x.OnPointerEnter(data); });
  }
}

void EventSystem::Press(PointerEventData& data, GameObject* hit) {
  data.isDown = true;
  data.dragging = false;
  data.eligibleForClick = true;
  // Records outlive a release, so a finger landing elsewhere would otherwise bring the distance
  // from its last position along as movement.
  data.delta = glm::vec2(0);
  data.pressPosition = data.position;

  GameObject* press = EventDispatch::FindHandler<IPointerDownHandler>(hit);
  // An object that handles clicks but not downs must still be remembered as the press, because
  // Release compares against it.
  if (!press) press = EventDispatch::FindHandler<IPointerClickHandler>(hit);
  // Selection moves to the pressed control, or clears when the press lands on none.
  GameObject* selectable = EventDispatch::FindHandler<Selectable>(hit);
  SetSelectedGameObject(selectable);

  data.pointerPress = press;
  EventDispatch::Execute<IPointerDownHandler>(press, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
  // The drag target is looked up apart from the press, so a button may take the press while an
  // ancestor takes the drag.
  data.pointerDrag = EventDispatch::FindHandler<IDragHandler>(hit);
  EventDispatch::Execute<IInitializePotentialDragHandler>(
      data.pointerDrag.Get(), [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
}

void EventSystem::Move(PointerEventData& data) {
  GameObject* drag = data.pointerDrag.Get();
  if (!drag) return;
  bool began = false;
  // Measured from the press and not from the last input, so slow movement adds up. With the
  // default of 10, an offset of (6, 8) is exactly 10 and starts the drag.
  if (!data.dragging && glm::distance(data.position, data.pressPosition) >= static_cast<float>(pixelDragThreshold)) {
    EventDispatch::Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
    // Set after OnBeginDrag, whose handlers therefore still see dragging as false.
    data.dragging = true;
    began = true;
  }
  if (!data.dragging) return;
  // A drag taken by another object than the press cancels the press: no click follows.
  if (GameObject* press = data.pointerPress.Get(); press && press != drag) {
    EventDispatch::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    data.eligibleForClick = false;
    data.pointerPress = nullptr;
  }
  if (began || data.delta != glm::vec2(0))
    EventDispatch::Execute<IDragHandler>(data.pointerDrag.Get(), [&](IDragHandler& h) { h.OnDrag(data); });
}

void EventSystem::Release(PointerEventData& data, GameObject* hit) {
  GameObject* press = data.pointerPress.Get();
  // Goes to the pressed object wherever the pointer is now. After a drag has taken over, press is
  // null and nothing is sent, as Move already sent the up.
  EventDispatch::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
  // A click needs the nearest click handler under the release to be the pressed object itself. If
  // a child took the down and only its parent handles clicks, no click follows.
  GameObject* clickTarget = EventDispatch::FindHandler<IPointerClickHandler>(hit);
  if (press && press == clickTarget && data.eligibleForClick)
    EventDispatch::Execute<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
  if (data.dragging)
    EventDispatch::Execute<IEndDragHandler>(data.pointerDrag.Get(), [&](IEndDragHandler& h) { h.OnEndDrag(data); });
  // Cleared last, so the up, click and end-drag handlers can still read the state of the gesture.
  data.isDown = false;
  data.dragging = false;
  data.eligibleForClick = false;
  data.pointerPress = nullptr;
  data.pointerDrag = nullptr;
}

void EventSystem::ReadFields(FieldReader& fields) { fields.Read("pixelDragThreshold", pixelDragThreshold); }

}  // namespace engine
