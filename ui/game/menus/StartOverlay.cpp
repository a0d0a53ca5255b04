/*
 * Runs a looping squash and stretch on a text and turns a tap into the Start event. The tap does
 * not stop the pulse itself: the event bus calls StopPulse, so a start raised elsewhere stops it
 * too. StartPulse runs on the first frame and on each Init event, clearing the earlier animation
 * each time.
 */
#include "ui/game/menus/StartOverlay.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "kernel/events/CoreEvents.h"
#include "kernel/events/EventManager.h"
#include "kernel/events/ProgressionEvents.h"
#include "ui/game/common/MenuWidgets.h"

namespace {
constexpr float SETTLE_DURATION = 0.25f;
constexpr int WOBBLES = 3;  // back and forth, ending on the far side
}  // namespace

void StartOverlay::OnFirstFrame() {
  text = MenuWidgets::TextAt(gameObject(), "Text");
  // Kept so that each StartPulse begins from the layout's scale rather than from wherever the last
  // pulse stopped.
  if (text) initialTextScale = text->transform().localScale();
  MenuWidgets::Bind(gameObject(), "", [this] { OnClick(); });
  if (EventManager* bus = EventManager::instance.Get()) {
    bus->AddListener<Events::Core::Init>(this, [this] { StartPulse(); });
    bus->AddListener<Events::Progression::Start>(this, [this] { StopPulse(); });
  }
  StartPulse();
}

void StartOverlay::OnClick() {
  if (EventManager* bus = EventManager::instance.Get()) bus->Call<Events::Progression::Start>();
}

void StartOverlay::StartPulse() {
  textSequence.Kill(true);
  if (!text) return;
  engine::Transform& t = text->transform();
  engine::Tween::KillAll(&t);
  t.SetLocalScale(initialTextScale);
  using engine::Ease;
  using engine::Tween;
  // The axes move in opposite senses: while X shrinks to 0.92, Y grows to 1.064, and then they
  // swap.
  const float wide = 1 + TEXT_SCALE_CHANGE_X, narrow = 1 - TEXT_SCALE_CHANGE_X;
  const float tall = 1 + TEXT_SCALE_CHANGE_Y, low = 1 - TEXT_SCALE_CHANGE_Y;
  // Y is inserted at absolute times that must match the appended X steps: first step at 0.75 s,
  // wobble at 0.95 s, settling at 0.95 + 3 * 0.2 = 1.55 s, end at 1.8 s.
  const float wobbleStart = TEXT_ANIMATION_INTERVAL + TEXT_ANIMATION_STEP;
  const float settleStart = wobbleStart + WOBBLES * TEXT_ANIMATION_STEP;
  textSequence = engine::Sequence::Create();
  textSequence.AppendInterval(TEXT_ANIMATION_INTERVAL)
      .Append(Tween::ScaleX(t, narrow, TEXT_ANIMATION_STEP).SetEase(Ease::InOutSine))
      .Append(Tween::ScaleX(t, wide, TEXT_ANIMATION_STEP).SetEase(Ease::InOutSine).SetLoops(WOBBLES, engine::LoopType::Yoyo))
      .Append(Tween::ScaleX(t, 1, SETTLE_DURATION).SetEase(Ease::OutQuad))
      .Insert(TEXT_ANIMATION_INTERVAL, Tween::ScaleY(t, tall, TEXT_ANIMATION_STEP).SetEase(Ease::InOutSine))
      .Insert(wobbleStart,
              Tween::ScaleY(t, low, TEXT_ANIMATION_STEP).SetEase(Ease::InOutSine).SetLoops(WOBBLES, engine::LoopType::Yoyo))
      .Insert(settleStart, Tween::ScaleY(t, 1, SETTLE_DURATION).SetEase(Ease::OutQuad));
  textSequence.SetLoops(-1).SetTarget(this);
}

void StartOverlay::StopPulse() {
  textSequence.Kill();
  if (text) engine::Tween::KillAll(&text->transform());
}
