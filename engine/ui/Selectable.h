#pragma once
// The base of the controls (button, toggle, slider, input field): an interactable switch that the
// panel groups above can override, and a colour tint of its target graphic for the normal,
// highlighted, pressed and disabled states.

#include <glm/glm.hpp>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class Graphic;

struct ColorBlock {
  glm::vec4 normalColor{1};
  glm::vec4 highlightedColor{0.96f, 0.96f, 0.96f, 1};
  glm::vec4 pressedColor{0.78f, 0.78f, 0.78f, 1};
  glm::vec4 disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  float colorMultiplier = 1;
};

enum class SelectableState { Normal, Highlighted, Pressed, Disabled };

class Selectable : public Component,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler {
 public:
  bool interactable = true;
  bool colorTint = true;
  ColorBlock colors;
  Handle<Graphic> targetGraphic;  // the graphic on the same object unless set

  // Its own switch and every enabled panel group above it.
  bool IsInteractable() const;
  SelectableState state() const;

  void OnPointerEnter(PointerEventData& data) override;
  void OnPointerExit(PointerEventData& data) override;
  void OnPointerDown(PointerEventData& data) override;
  void OnPointerUp(PointerEventData& data) override;

  void ReadFields(FieldReader& fields) override;

 protected:
  Selectable() = default;
  void OnCreate() override;
  void OnLateFrame() override { ApplyTint(); }
  void OnDisable() override;
  void ApplyTint();
  std::string targetGraphicPath_;
  bool pointerInside_ = false;
  bool pointerDown_ = false;
};

}  // namespace engine
