/*
 * Drives one chest slot through a chain of tween sequences. Init finds the parts, records their
 * poses the first time and starts the appearance, whose end hands over to endless turning and
 * breathing. OnClick stops these, swaps the closed model for a lid and a body, and plays the
 * opening. OnOtherClick and OnOtherClickOver halt and resume the idle motion. The recorded poses
 * are what a reused slot and the return tweens go back to, while `initialized` and `clicked`
 * decide which calls still act.
 */
#include "ui/game/chestroom/ChestRoomChestController.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "metagame/chestroom/ChestRoomManager.h"
#include "ui/game/common/MenuServices.h"

using engine::Ease;
using engine::RotateMode;
using engine::Sequence;
using engine::TimeMode;
using engine::Tween;

namespace {

// The key waits at this local height until the opening lifts it to its recorded one.
constexpr float KEY_START_HEIGHT = -274;
constexpr glm::vec3 KEY_TURN_POSITION{-15.7f, 0, -80.8f};  // y: the key's own height
constexpr float APPEAR_DURATION = 0.7f;
constexpr float VANISH_DURATION = 0.3f;
constexpr float MODEL_SINK = 70;

engine::GameObject* Part(engine::GameObject* parent, std::string_view name) {
  return parent ? parent->Find(name) : nullptr;
}

void SetActive(const engine::Handle<engine::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

glm::vec3 Squeezed(glm::vec3 scale, float half) { return {scale.x * (1 - half), scale.y * (1 + half), scale.z}; }

}  // namespace

// Looks the parts up from the outside in; Part passes null on, so one missing parent leaves
// everything below it null.
bool ChestRoomChestController::FindParts() {
  engine::GameObject* button = gameObject().Find("Button");
  model = Part(button, "Model");
  chest = Part(model.Get(), "Chest");
  chestTop = Part(chest.Get(), "Top");
  chestBottom = Part(chest.Get(), "Bottom");
  closedChest = Part(chest.Get(), "Closed");
  key = Part(model.Get(), "Key");
  shadow = Part(button, "Shadow");
  effects = gameObject().Find("Effects");
  defaultEffect = Part(effects.Get(), "Default");
  specialEffect = Part(effects.Get(), "Special");
  // The default and special effects are not required, so later code must test them before use.
  bool found = model && chest && chestTop && chestBottom && closedChest && key && shadow && effects;
  if (!found) engine::Log::Error("A chest slot lacks a part of its model", ToString());
  return found;
}

// Runs only on the first Init, before anything has moved. Taken later, the poses would record a
// half-played animation as the rest state.
void ChestRoomChestController::TakeInitialPoses() {
  auto pose = [](engine::GameObject& object) {
    const engine::Transform& t = object.transform();
    return Pose{t.localPosition(), t.localEulerAngles(), t.localScale()};
  };
  initialKey = pose(*key);
  initialChest = pose(*chest);
  initialChestTop = pose(*chestTop);
  initialModel = pose(*model);
  initialShadowScale = shadow->transform().localScale();
}

void ChestRoomChestController::RestoreInitialPoses() {
  auto restore = [](engine::GameObject& object, const Pose& pose, bool withScale) {
    engine::Transform& t = object.transform();
    t.SetLocalPosition(pose.position);
    t.SetLocalEulerAngles(pose.angles);
    if (withScale) t.SetLocalScale(pose.scale);
  };
  // The key's scale is left out because Init sets it to zero right afterwards.
  restore(*key, initialKey, false);
  restore(*chest, initialChest, true);
  restore(*chestTop, initialChestTop, false);
  restore(*model, initialModel, true);
  shadow->transform().SetLocalScale(initialShadowScale);
}

// Has to come before RestoreInitialPoses, or a tween still running would overwrite the restored
// values.
void ChestRoomChestController::KillSequences() {
  for (Sequence* sequence : {&appearSequence, &chestRotateSequence, &chestBreatheSequence, &openSequence})
    sequence->Kill();
  returnRotationTween.Kill();
  returnScaleTween.Kill();
}

void ChestRoomChestController::Init(int index) {
  indexInMenu = index;
  // On a first call that fails here, `initialized` stays false and the animation methods do
  // nothing.
  if (!FindParts()) return;
  if (initialized) {
    KillSequences();
    RestoreInitialPoses();
  } else {
    TakeInitialPoses();
    initialized = true;
  }
  engine::Transform& keyTransform = key->transform();
  keyTransform.SetLocalScale(glm::vec3(0));
  // Only the height differs from the recorded position, so the opening's first move is a straight
  // rise.
  keyTransform.SetLocalPosition({initialKey.position.x, KEY_START_HEIGHT, initialKey.position.z});
  clicked = false;
  chestTop->SetActive(false);
  chestBottom->SetActive(false);
  closedChest->SetActive(true);
  PlayAppearAnimation();
  effects->SetActive(false);
}

void ChestRoomChestController::PlayAppearAnimation() {
  if (!initialized) return;
  appearSequence.Kill();
  engine::Transform& t = chest->transform();
  t.SetLocalScale(glm::vec3(0));
  appearSequence = Sequence::Create();
  // The wait staggers the slots: index 0 starts at once, index 3 after three delays. The scale
  // ends squeezed, exactly where PlayBreatheAnimation begins, so there is no jump between the two.
  appearSequence.AppendInterval(static_cast<float>(indexInMenu) * ELEMENT_DELAY)
      .Append(Tween::Scale(t, Squeezed(initialChest.scale, BREATHE_SCALE_CHANGE / 2), APPEAR_DURATION))
      .Join(Tween::LocalRotate(t, {0, -360, 0}, APPEAR_DURATION, RotateMode::LocalAxisAdd));
  engine::Handle<ChestRoomChestController> self(this);
  appearSequence.SetUpdate(TimeMode::Unscaled).SetLink(engine::Handle<engine::GameObject>(&gameObject())).OnComplete([self] {
    if (self) self->OnAppearAnimationComplete();
  });
}

void ChestRoomChestController::StopAppearAnimation() { appearSequence.Kill(); }

void ChestRoomChestController::OnAppearAnimationComplete() {
  // No head start is needed, as the staggered appearance has already set the slots apart.
  PlayRotateAnimation(false);
  PlayBreatheAnimation();
}

void ChestRoomChestController::PlayRotateAnimation(bool delayed) {
  chestRotateSequence.Kill();
  // Placed after the kill, so a call on a clicked chest still stops the turning but does not start
  // it again.
  if (clicked || !initialized) return;
  engine::Transform& t = chest->transform();
  chestRotateSequence = Sequence::Create();
  // Swings back 30 degrees, then forward 390: a net full turn, so each 3.2 s loop ends in the pose
  // it started from.
  chestRotateSequence.AppendInterval(1)
      .Append(Tween::LocalRotate(t, {0, -30, 0}, 0.2f, RotateMode::LocalAxisAdd))
      .Append(Tween::LocalRotate(t, {0, 390, 0}, 1, RotateMode::LocalAxisAdd).SetEase(Ease::OutQuart))
      .AppendInterval(1);
  chestRotateSequence.SetLoops(-1).SetUpdate(TimeMode::Unscaled).SetLink(engine::Handle<engine::GameObject>(&gameObject()));
  // Restarting together would lose the stagger, so lower indices jump further ahead: index 0 by
  // eight delays, index 8 by none.
  if (delayed) chestRotateSequence.Goto(static_cast<float>(8 - indexInMenu) * ELEMENT_DELAY, true);
}

void ChestRoomChestController::PlayBreatheAnimation() {
  if (!initialized) return;
  engine::Transform& t = chest->transform();
  // The scale tweens start from the current value, so the squeezed pose is set first. Width then
  // grows while height shrinks, and the yoyo brings both back after 2 s, which closes the loop.
  t.SetLocalScale(Squeezed(initialChest.scale, BREATHE_SCALE_CHANGE / 2));
  float half = BREATHE_SCALE_CHANGE / 2;
  chestBreatheSequence = Sequence::Create();
  chestBreatheSequence
      .Insert(0, Tween::ScaleX(t, initialChest.scale.x * (1 + half), 1).SetLoops(2, engine::LoopType::Yoyo).SetEase(Ease::InOutSine))
      .Insert(0, Tween::ScaleY(t, initialChest.scale.y * (1 - half), 1).SetLoops(2, engine::LoopType::Yoyo).SetEase(Ease::InOutSine));
  chestBreatheSequence.SetLoops(-1).SetUpdate(TimeMode::Unscaled).SetLink(engine::Handle<engine::GameObject>(&gameObject()));
}

void ChestRoomChestController::StopRotating() {
  chestRotateSequence.Kill();
  // An earlier return tween is killed so that two do not steer the same rotation.
  returnRotationTween.Kill();
  if (!initialized) return;
  returnRotationTween = Tween::LocalRotate(chest->transform(), initialChest.angles, ANIMATION_RETURN_DURATION)
                            .SetUpdate(TimeMode::Unscaled);
}

void ChestRoomChestController::StopBreathing() {
  chestBreatheSequence.Kill();
  returnScaleTween.Kill();
  if (!initialized) return;
  returnScaleTween = Tween::Scale(chest->transform(), initialChest.scale, ANIMATION_RETURN_DURATION).SetUpdate(TimeMode::Unscaled);
}

// Stops the turning only; the breathing goes on. A chest still appearing is left alone.
void ChestRoomChestController::OnOtherClick() {
  if (clicked || appearSequence.IsActive() || !initialized) return;
  chestRotateSequence.Kill();
  returnRotationTween.Kill();
  returnRotationTween = Tween::LocalRotate(chest->transform(), initialChest.angles, ANIMATION_RETURN_DURATION)
                            .SetUpdate(TimeMode::Unscaled);
}

void ChestRoomChestController::OnOtherClickOver() {
  if (clicked) return;
  // Starts only what is not already running, so repeated calls do not restart an animation.
  if (!chestRotateSequence.IsActive()) PlayRotateAnimation(true);
  if (!chestBreatheSequence.IsActive()) PlayBreatheAnimation();
}

// Returns the seconds until the result is due, which is also when BuildOpening makes the model
// vanish. The time is returned even when the parts were not found and nothing is animated.
float ChestRoomChestController::OnClick(bool specialReward) {
  // Set first, because it keeps the other chests' click calls and PlayRotateAnimation from setting
  // this chest turning again.
  clicked = true;
  MenuServices::Vibrate(MenuServices::Vibration::SELECTION);
  StopAppearAnimation();
  StopRotating();
  StopBreathing();
  if (!initialized) return specialReward ? SPECIAL_RESULT_TIME : GEM_RESULT_TIME;
  chestTop->SetActive(true);
  chestBottom->SetActive(true);
  closedChest->SetActive(false);
  // The earlier opening must end before its replacement is built on the same parts.
  openSequence.Kill();
  openSequence = BuildOpening(specialReward);
  return specialReward ? SPECIAL_RESULT_TIME : GEM_RESULT_TIME;
}

Sequence ChestRoomChestController::BuildOpening(bool special) {
  engine::Transform& k = key->transform();
  engine::Transform& c = chest->transform();
  engine::Transform& m = model->transform();
  float keyHeight = initialKey.position.y;
  // Only this time depends on the reward; the steps before it are the same for both kinds, apart
  // from a sound and the extra effect.
  float vanishAt = special ? SPECIAL_RESULT_TIME : GEM_RESULT_TIME;
  engine::Handle<ChestRoomChestController> self(this);
  Sequence s = Sequence::Create();
  s.Insert(0, Tween::Scale(k, 1, 0.25f))
      .Insert(0, Tween::LocalMoveY(k, keyHeight, 0.25f))
      .Insert(0.25f, Tween::LocalMove(k, {KEY_TURN_POSITION.x, keyHeight, KEY_TURN_POSITION.z}, 0.3f).SetEase(Ease::InQuad))
      .InsertCallback(0.6f, [] { MenuServices::PlaySound(ChestRoomManager::SFX_SET, "key"); })
      .Insert(0.6f, Tween::LocalRotate(k, {0, 0, 90}, 0.15f).SetEase(Ease::InQuad))
      .Insert(0.77f, Tween::ScaleY(c, 0.8f, 0.2f))
      .Insert(0.77f, Tween::LocalMoveY(k, keyHeight - 6, 0.2f))
      .Insert(0.87f, Tween::ShakePosition(c, 0.4f, {glm::vec3(2), 30, 90, false, false}))
      .InsertCallback(1.17f, [special] { MenuServices::PlaySound(ChestRoomManager::SFX_SET, special ? "special" : "gem"); })
      .Insert(1.27f, Tween::LocalRotate(chestTop->transform(), {-100, 0, 0}, 0.1f, RotateMode::LocalAxisAdd).SetEase(Ease::InQuad))
      .Insert(1.27f, Tween::ScaleY(c, 1, 0.1f))
      .Insert(1.27f, Tween::LocalMoveY(k, keyHeight, 0.1f))
      .Insert(1.32f, Tween::Scale(k, 0, 0.15f))
      .InsertCallback(1.47f, [self, special] {
        if (!self) return;
        // The default effect plays for both rewards and the special one is added to it. Both are
        // set before their parent is activated, so they appear together.
        SetActive(self->defaultEffect, true);
        SetActive(self->specialEffect, special);
        SetActive(self->effects, true);
        MenuServices::Vibrate(MenuServices::Vibration::HEAVY);
      })
      .Insert(vanishAt, Tween::Scale(m, 0, VANISH_DURATION))
      .Insert(vanishAt, Tween::LocalRotate(m, {0, 360, 0}, VANISH_DURATION, RotateMode::LocalAxisAdd))
      .Insert(vanishAt, Tween::LocalMoveY(m, initialModel.position.y - MODEL_SINK, VANISH_DURATION))
      .Insert(vanishAt, Tween::Scale(shadow->transform(), 0, VANISH_DURATION));
  // Unscaled time keeps the opening in step with its fixed times when the game's time scale
  // changes.
  s.SetUpdate(TimeMode::Unscaled).SetLink(engine::Handle<engine::GameObject>(&gameObject()));
  return s;
}
