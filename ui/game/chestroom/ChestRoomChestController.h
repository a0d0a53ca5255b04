#pragma once
// One chest of the chest room's grid: its staggered pop-in, its idle spin and breathing, the
// pause of the spin while another chest opens, and its opening with a key. The opening tells the
// screen when the prize is to show. Every tween runs on unscaled time.
#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/tween/Sequence.h"

class ChestRoomChestController final : public engine::Component {
  COMPONENT_TYPE(ChestRoomChestController)
 public:
  static constexpr float ANIMATION_RETURN_DURATION = 0.2f;
  static constexpr float ELEMENT_DELAY = 0.03f;
  static constexpr float BREATHE_SCALE_CHANGE = 0.1f;
  // Seconds from the tap until the model starts to vanish and the prize shows.
  static constexpr float GEM_RESULT_TIME = 1.82f;
  static constexpr float SPECIAL_RESULT_TIME = 1.92f;

  // Closed again, then pops in after index x ELEMENT_DELAY.
  void Init(int indexInMenu);
  // Plays the opening; the seconds until the prize is to show.
  float OnClick(bool specialReward);
  void OnOtherClick();
  void OnOtherClickOver();
  void PlayAppearAnimation();
  void StopAppearAnimation();
  // Delayed: joins the loop where chest (8 - index) would be, so chest 0 spins first.
  void PlayRotateAnimation(bool delayed);
  void PlayBreatheAnimation();
  void StopRotating();
  void StopBreathing();
  void OnAppearAnimationComplete();

  bool IsClicked() const { return clicked; }
  bool IsAppearing() const { return appearSequence.IsActive(); }
  bool IsRotating() const { return chestRotateSequence.IsActive(); }
  bool IsBreathing() const { return chestBreatheSequence.IsActive(); }

  int indexInMenu = 0;
  engine::Handle<engine::GameObject> model, chest, chestTop, chestBottom, closedChest, key, shadow;
  engine::Handle<engine::GameObject> effects, defaultEffect, specialEffect;

 private:
  struct Pose {
    glm::vec3 position{0}, angles{0}, scale{1};
  };
  bool FindParts();
  void TakeInitialPoses();
  void RestoreInitialPoses();
  void KillSequences();
  engine::Sequence BuildOpening(bool specialReward);

  bool initialized = false;
  Pose initialKey, initialChest, initialChestTop, initialModel;
  glm::vec3 initialShadowScale{1};
  bool clicked = false;
  engine::Sequence appearSequence, chestRotateSequence, chestBreatheSequence, openSequence;
  engine::Tween returnRotationTween, returnScaleTween;
};
