#pragma once
// Static helpers of the panel framework: fading, showing, hiding and activating panel groups, the
// visibility test, the pop-in and pop-out of a panel's widgets, and the pointer-over-interface
// test. Every fade runs on unscaled time, so panels keep moving while the game is slowed down.
#include "engine/tween/AnimationCurve.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Transform;
class Tween;
}  // namespace engine
class AnimatedUiElement;

class Ui {
 public:
  // A fade from transparent to opaque lasts this long at speed 1.
  static constexpr float FADE_DURATION = 0.2f;

  static void Show(engine::CanvasGroup& group, bool fade = false, bool animated = true, float fadeSpeed = 1);
  static void Hide(engine::CanvasGroup& group, bool fade = false, bool animated = true, float fadeSpeed = 1);
  static void FadeIn(engine::CanvasGroup& group, float speed = 1, bool nonInteractableTillFullyActive = false);
  // Deactivates the object once transparent; a fade that another fade stops never does.
  static void FadeOut(engine::CanvasGroup& group, float speed = 1);
  static void MakeVisible(engine::CanvasGroup& group);
  static void MakeInvisible(engine::CanvasGroup& group);

  static void PlayAppearAnimation(engine::Transform& parent);
  static void PlayDisappearAnimation(engine::Transform& parent);
  // Every animated widget on parent and its active descendants, in hierarchy order.
  static void AnimateElements(engine::Transform& parent, bool appear);
  static bool IsAnimatedElementActive(const AnimatedUiElement* element);

  // Active in the hierarchy, and the nearest canvas on or above it enabled.
  static bool IsActive(const engine::GameObject& object);
  // A panel with a canvas of its own is hidden by disabling the canvas, not its object.
  static void SetActive(engine::GameObject& object, bool active);

  static bool IsPointerOverUIObject();

  static const engine::AnimationCurve& GetElasticEase();
  // Eases `tween` by the elastic curve; a configuration without one falls back to an out-elastic ease.
  static void ApplyElasticEase(engine::Tween& tween);
};
