#pragma once
// A clickable control: its click listeners run when a press and release land on it while it is
// interactable. Listeners can be added, removed or all replaced at run time.

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Button final : public Selectable, public IPointerClickHandler {
  COMPONENT_TYPE(Button)
 public:
  UiEvent<> onClick;

  void OnPointerClick(PointerEventData& data) override;
};

}  // namespace engine
