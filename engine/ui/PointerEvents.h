#pragma once
// What the event system tells interface objects about a pointer, and the handler interfaces a
// component implements to hear it. A pointer event goes to the nearest object, from the one hit
// upward, that has an enabled component with the matching handler.

#include <glm/glm.hpp>
#include <string_view>

#include "engine/scene/GameObject.h"

namespace engine {

class Graphic;
class Canvas;

struct RaycastResult {
  Handle<GameObject> gameObject;
  Handle<Graphic> graphic;
  Handle<Canvas> canvas;
  glm::vec3 worldPosition{0};
};

struct PointerEventData {
  int pointerId = 0;
  glm::vec2 position{0};       // screen pixels from the lower left
  glm::vec2 delta{0};          // since the pointer's last update
  glm::vec2 pressPosition{0};
  bool isDown = false;
  bool dragging = false;
  bool eligibleForClick = false;
  Handle<GameObject> pointerEnter;  // the object under the pointer
  Handle<GameObject> pointerPress;  // the object that took the press
  Handle<GameObject> pointerDrag;   // the object that takes the drag
  RaycastResult pointerCurrentRaycast;
};

class IPointerEnterHandler {
 public:
  virtual ~IPointerEnterHandler() = default;
  virtual void OnPointerEnter(PointerEventData& data) = 0;
};
class IPointerExitHandler {
 public:
  virtual ~IPointerExitHandler() = default;
  virtual void OnPointerExit(PointerEventData& data) = 0;
};
class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& data) = 0;
};
class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& data) = 0;
};
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& data) = 0;
};
// Told on the press, before any drag starts (a scroll view stops its inertia there).
class IInitializePotentialDragHandler {
 public:
  virtual ~IInitializePotentialDragHandler() = default;
  virtual void OnInitializePotentialDrag(PointerEventData& data) = 0;
};
class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& data) = 0;
};
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(PointerEventData& data) = 0;
};
class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData& data) = 0;
};
// The selected object hears when it stops being selected.
class IDeselectHandler {
 public:
  virtual ~IDeselectHandler() = default;
  virtual void OnDeselect() = 0;
};

enum class UiKey { Backspace, Return, Escape };
// The selected object hears typed text and editing keys.
class ITextInputHandler {
 public:
  virtual ~ITextInputHandler() = default;
  virtual void OnTextInput(std::string_view utf8) = 0;
  virtual void OnKey(UiKey key) = 0;
  virtual bool WantsTextInput() const = 0;
};

}  // namespace engine
