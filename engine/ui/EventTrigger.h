/*
 * Passes each pointer call it receives from the event dispatch on to the matching listener list,
 * so behaviour can be attached without a new component class. Other handlers on the same object
 * are still called alongside it.
 */
#pragma once
// Pointer handlers that code adds at run time: one listener list per kind of pointer event.

#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// Implementing these interfaces makes the object a handler for all of them, even with empty lists.
// The upward search for a press, click or drag handler therefore stops here and does not reach the
// parents.
class EventTrigger final : public Component,
                           public IPointerEnterHandler,
                           public IPointerExitHandler,
                           public IPointerDownHandler,
                           public IPointerUpHandler,
                           public IPointerClickHandler,
                           public IBeginDragHandler,
                           public IDragHandler,
                           public IEndDragHandler {
  COMPONENT_TYPE(EventTrigger)
 public:
  UiEvent<PointerEventData&> onPointerEnter, onPointerExit, onPointerDown, onPointerUp, onPointerClick;
  UiEvent<PointerEventData&> onBeginDrag, onDrag, onEndDrag;

  void OnPointerEnter(PointerEventData& d) override { onPointerEnter.Invoke(d); }
  void OnPointerExit(PointerEventData& d) override { onPointerExit.Invoke(d); }
  void OnPointerDown(PointerEventData& d) override { onPointerDown.Invoke(d); }
  void OnPointerUp(PointerEventData& d) override { onPointerUp.Invoke(d); }
  void OnPointerClick(PointerEventData& d) override { onPointerClick.Invoke(d); }
  void OnBeginDrag(PointerEventData& d) override { onBeginDrag.Invoke(d); }
  void OnDrag(PointerEventData& d) override { onDrag.Invoke(d); }
  void OnEndDrag(PointerEventData& d) override { onEndDrag.Invoke(d); }
};

}  // namespace engine
