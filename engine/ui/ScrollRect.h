#pragma once
// A view that shows part of a larger content rect and moves it by dragging, with inertia after a
// fling and an elastic pull back when the content is dragged past its ends. Its normalised
// position is 0 at the left / bottom end and 1 at the right / top end. Motion runs on unscaled time.

#include <glm/glm.hpp>
#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiEvent.h"
#include "engine/ui/UiRect.h"

namespace engine {

class RectTransform;

enum class ScrollMovement { Unrestricted = 0, Elastic = 1, Clamped = 2 };

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
  COMPONENT_TYPE(ScrollRect)
 public:
  Handle<RectTransform> content;
  Handle<RectTransform> viewport;  // its own rect unless set
  bool horizontal = true;
  bool vertical = true;
  ScrollMovement movementType = ScrollMovement::Elastic;
  float elasticity = 0.1f;         // seconds to spring back
  bool inertia = true;
  float decelerationRate = 0.135f; // velocity kept after one second
  UiEvent<glm::vec2> onValueChanged;

  glm::vec2 normalizedPosition() const;
  void SetNormalizedPosition(glm::vec2 position);
  void SetNormalizedPosition(int axis, float value);
  const glm::vec2& velocity() const { return velocity_; }
  void StopMovement() { velocity_ = glm::vec2(0); }
  bool dragging() const { return dragging_; }

  void OnInitializePotentialDrag(PointerEventData& data) override;
  void OnBeginDrag(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;
  void OnEndDrag(PointerEventData& data) override;
  void ReadFields(FieldReader& fields) override;

 protected:
  void OnCreate() override;
  void OnLateFrame() override;
  RectTransform& ViewRect() const;
  // The content's bounds in the viewport's space, widened to the view where it is smaller.
  UiRect ContentBounds() const;
  // How far the content must move to be back inside its range (0 when it is).
  glm::vec2 CalculateOffset(glm::vec2 contentDelta) const;
  void SetContentPosition(glm::vec2 anchoredPosition);
  glm::vec2 PointerInView(const PointerEventData& data) const;
  void NotifyIfMoved();

  glm::vec2 velocity_{0};
  bool dragging_ = false;

 private:
  glm::vec2 pointerStart_{0};
  glm::vec2 contentStart_{0};
  glm::vec2 previousPosition_{0};
  glm::vec2 lastNotified_{-1};
  std::string contentPath_, viewportPath_;
};

}  // namespace engine
