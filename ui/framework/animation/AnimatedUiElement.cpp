/*
 * Moves one widget's scale and rotation through two tween slots: sequence for whole animations and
 * holdTweener for press feedback. An animation kills what ran in sequence before it builds its
 * own, and NewSequence records the type. Press and release read that type to tell an attention
 * loop, which they pause and restart, from a one-shot, which they kill. Presses arrive through a
 * ClickHandler that OnEnable adds to clickable widgets.
 */
#include "ui/framework/animation/AnimatedUiElement.h"

#include "engine/data/FieldReader.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"
#include "ui/framework/animation/ClickSound.h"
#include "ui/framework/panels/Ui.h"

namespace {
using engine::Ease;
using engine::Tween;

constexpr glm::vec3 COLLAPSED{0, 0, 1};
constexpr float ATTENTION_START = 0.33f;  // a HIGH or SUPER pop-in hands over to its cycle here

Tween Unscaled(Tween tween, Ease ease) {
  tween.SetEase(ease);
  tween.SetUpdate(engine::TimeMode::Unscaled);
  return tween;
}

Tween Elastic(Tween tween) {
  Ui::ApplyElasticEase(tween);
  tween.SetUpdate(engine::TimeMode::Unscaled);
  return tween;
}

// The angle is added to the one the widget has when the turn begins, so consecutive turns
// accumulate.
Tween Turn(engine::Transform& t, float degrees) {
  return Unscaled(Tween::LocalRotate(t, {0, 0, degrees}, 0.14f, engine::RotateMode::LocalAxisAdd), Ease::OutQuad);
}
}  // namespace

void AnimatedUiElement::StopAll() {
  sequence.Kill();
  holdTweener.Kill();
}

bool AnimatedUiElement::IsAttentionSequence() const {
  return currentSequenceType == SequenceType::HIGH || currentSequenceType == SequenceType::SUPER;
}

// Does not stop the old sequence. Callers kill it first, since overwriting the member drops the
// handle through which StopAll could reach it.
engine::Sequence AnimatedUiElement::NewSequence(SequenceType type) {
  sequence = engine::Sequence::Create();
  sequence.SetUpdate(engine::TimeMode::Unscaled);
  currentSequenceType = type;
  return sequence;
}

// Pops the widget in from nothing, the width settling slightly after the height (0.66 s against
// 0.6 s). With an importance above NORMAL, the callback at 0.33 s starts the attention cycle,
// which kills this sequence and snaps the scale to 1, cutting the rest of the elastic swing.
void AnimatedUiElement::Appear(bool force) {
  if (!doAppear && !force) return;
  StopAll();
  engine::Transform& t = transform();
  t.SetLocalScale(COLLAPSED);
  t.SetLocalEulerAngles({0, 0, 0});
  engine::Sequence pop = NewSequence(SequenceType::APPEAR);
  pop.Append(Elastic(Tween::ScaleY(t, 1, 0.6f))).Join(Elastic(Tween::ScaleX(t, 1, 0.66f)));
  if (importance != Importance::NORMAL) {
    // The handle turns empty if the widget is destroyed before the callback fires.
    engine::Handle<AnimatedUiElement> self(this);
    pop.InsertCallback(ATTENTION_START, [self] {
      if (self) self->PlayImportanceAnimation();
    });
  }
}

void AnimatedUiElement::Disappear(bool force) {
  if (!doAppear && !force) return;
  StopAll();
  NewSequence(SequenceType::DISAPPEAR).Append(Unscaled(Tween::Scale(transform(), 0, 0.16f), Ease::InBack));
}

void AnimatedUiElement::SetInvisible(bool force) {
  if (!doAppear && !force) return;
  StopAll();
  transform().SetLocalScale(COLLAPSED);
}

void AnimatedUiElement::SetImportance(Importance level) {
  // Repeating the current level must not restart a running loop. With no active sequence the same
  // level does start the animation again.
  if (level == importance && sequence.IsActive()) return;
  importance = level;
  PlayImportanceAnimation();
}

// Starts the loop that belongs to the stored importance, or leaves the widget at rest for NORMAL.
// An inactive widget only loses its running sequence and keeps its importance for a later call.
void AnimatedUiElement::PlayImportanceAnimation() {
  sequence.Kill();
  if (!Ui::IsActive(gameObject())) return;
  // A killed tween leaves the widget at whatever scale and angle it had reached, so the cycle has
  // to begin from a clean pose.
  ResetTransform();
  if (importance == Importance::NORMAL) return;
  engine::Sequence cycle = NewSequence(importance == Importance::HIGH ? SequenceType::HIGH : SequenceType::SUPER);
  if (importance == Importance::HIGH)
    BuildHighCycle(cycle);
  else
    BuildSuperCycle(cycle);
  cycle.SetLoops(-1);
}

// 1 s of rest, then a pulse to 1.1 and back: 1.35 s.
void AnimatedUiElement::BuildHighCycle(engine::Sequence& cycle) {
  engine::Transform& t = transform();
  cycle.AppendInterval(1)
      .Append(Unscaled(Tween::Scale(t, 1.1f, 0.175f), Ease::InOutQuad))
      .Append(Unscaled(Tween::Scale(t, 1, 0.175f), Ease::InOutQuad));
}

// A wiggle of five turns that ends where it started, under a slight swell: 1.4 s.
void AnimatedUiElement::BuildSuperCycle(engine::Sequence& cycle) {
  engine::Transform& t = transform();
  cycle.AppendInterval(0.35f);
  // The angle goes to 5, -5, 5, -5 and back to 0, so loops do not drift. The five turns of 0.14 s
  // run from 0.35 s to 1.05 s.
  for (float degrees : {5.0f, -10.0f, 10.0f, -10.0f, 5.0f}) cycle.Append(Turn(t, degrees));
  cycle.AppendInterval(0.35f);
  // The swell ends at 0.35 s, just as the first turn begins; the shrink below starts at 1.05 s,
  // when the last one ends.
  cycle.Insert(0.175f, Unscaled(Tween::Scale(t, 1.075f, 0.175f), Ease::OutQuad));
  cycle.Insert(1.05f, Unscaled(Tween::Scale(t, 1, 0.175f), Ease::OutQuad));
}

void AnimatedUiElement::OnToggle() {
  sequence.Kill();
  engine::Transform& t = transform();
  engine::Sequence pulse = NewSequence(SequenceType::TOGGLE);
  pulse.Append(Unscaled(Tween::Scale(t, 0.9f, 0.075f), Ease::OutQuad)).Append(Elastic(Tween::Scale(t, 1, 0.4f)));
  engine::Handle<AnimatedUiElement> self(this);
  // The pulse replaced any attention loop, so that loop is started again once the pulse is over.
  pulse.OnComplete([self] {
    if (self && self->importance != Importance::NORMAL) self->PlayImportanceAnimation();
  });
}

void AnimatedUiElement::OnHold() {
  engine::GameObject* parent = gameObject().parent();
  // A press is ignored while the direct parent's canvas group is not interactable; groups further
  // up are not consulted.
  if (auto* group = parent ? parent->GetComponent<engine::CanvasGroup>() : nullptr; group && !group->interactable)
    return;
  // An attention loop is only paused, so OnRelease can restart it. A one-shot is dropped, since it
  // would compete with the hold tween for the scale.
  if (IsAttentionSequence())
    sequence.Pause();
  else
    sequence.Kill();
  holdTweener.Kill();
  holdTweener = Unscaled(Tween::Scale(transform(), 0.9f, 0.1f), Ease::OutQuad);
}

// A restarted loop opens with a stretch that leaves the scale alone, 1 s for HIGH and 0.175 s for
// SUPER. The 0.1 s return to full size therefore finishes before the loop touches the scale.
void AnimatedUiElement::OnRelease() {
  if (IsAttentionSequence())
    sequence.Restart(true);
  else
    sequence.Kill();
  holdTweener.Kill();
  holdTweener = Unscaled(Tween::Scale(transform(), 1, 0.1f), Ease::OutQuad);
}

void AnimatedUiElement::KillAnimation() {
  StopAll();
  ResetTransform();
}

void AnimatedUiElement::ResetTransform() {
  transform().SetLocalScale(glm::vec3(1));
  transform().SetLocalEulerAngles({0, 0, 0});
}

void AnimatedUiElement::OnEnable() {
  StopAll();
  if (!clickable) return;
  // The handler outlives a disable, so it is added, and the initial scale captured, only on the
  // first enable as a clickable widget.
  if (!gameObject().GetComponent<ClickHandler>()) {
    gameObject().AddComponent<ClickHandler>();
    initialScale = transform().localScale();
  } else if (gameObject().GetComponent<engine::EventTrigger>()) {
    // Only a widget that also carries the toolkit's event trigger comes back at its first scale.
    transform().SetLocalScale(initialScale);
  }
}

void AnimatedUiElement::OnDisable() { StopAll(); }

void AnimatedUiElement::ReadFields(engine::FieldReader& fields) {
  fields.Read("importance", importance);
  fields.Read("clickable", clickable);
  fields.Read("doAppear", doAppear);
}

AnimatedUiElement* AnimatedUiElement::ClickHandler::Owner() {
  // Looks the widget up on the shared object at the first press and keeps the handle; an empty
  // handle triggers a new search.
  if (!owner) owner = gameObject().GetComponent<AnimatedUiElement>();
  return owner.Get();
}

void AnimatedUiElement::ClickHandler::OnPointerDown(engine::PointerEventData& /*data*/) {
  if (AnimatedUiElement* element = Owner()) element->OnHold();
  ClickSound::Play();
}

void AnimatedUiElement::ClickHandler::OnPointerUp(engine::PointerEventData& /*data*/) {
  if (AnimatedUiElement* element = Owner()) element->OnRelease();
}
