#pragma once
// Brings a widget alive: pop-in and pop-out, a looping attention animation by importance, press
// and release feedback with a click sound, and a toggle pulse. Panels pop all their widgets in and
// out at once (Ui::AnimateElements); menus call the single-widget operations. Every tween runs on
// unscaled time.
#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/PointerEvents.h"

class AnimatedUiElement : public engine::Component {
  COMPONENT_TYPE(AnimatedUiElement)
 public:
  enum class Importance { NORMAL = 0, HIGH = 1, SUPER = 2 };
  enum class SequenceType { APPEAR = 0, DISAPPEAR = 1, TOGGLE = 2, HIGH = 3, SUPER = 4 };

  // Added at run time to a clickable widget's object; forwards its presses to the widget.
  class ClickHandler final : public engine::Component,
                             public engine::IPointerDownHandler,
                             public engine::IPointerUpHandler {
    COMPONENT_TYPE(AnimatedUiElementClickHandler)
   public:
    engine::Handle<AnimatedUiElement> owner;
    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;

   private:
    AnimatedUiElement* Owner();
  };

  Importance importance = Importance::NORMAL;
  bool clickable = false;
  bool doAppear = true;  // takes part in pop-in, pop-out and hiding calls that are not forced
  engine::Sequence sequence;
  engine::Tween holdTweener;
  glm::vec3 initialScale{1};
  SequenceType currentSequenceType = SequenceType::APPEAR;

  void Appear(bool force = false);
  void Disappear(bool force = false);
  // Collapsed to scale (0, 0, 1) until its next pop-in.
  void SetInvisible(bool force = false);
  void SetImportance(Importance level);
  void PlayImportanceAnimation();
  void OnToggle();
  void OnHold();
  void OnRelease();
  void KillAnimation();
  void ResetTransform();

  void ReadFields(engine::FieldReader& fields) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void StopAll();
  bool IsAttentionSequence() const;
  engine::Sequence NewSequence(SequenceType type);
  void BuildHighCycle(engine::Sequence& cycle);
  void BuildSuperCycle(engine::Sequence& cycle);
};
