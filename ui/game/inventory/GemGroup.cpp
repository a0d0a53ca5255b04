/*
 * Shows the gem balance and animates its changes. Bus events only record a new count or play sound
 * and pulse effects; OnFrame then decides how the label follows. A change of one gem is written at
 * once, a larger drop counts down immediately, and a larger gain waits for the first flying
 * particle to land or for a timeout before counting up. The target of the running count is
 * countAfterAnimation, while count holds the latest balance.
 */
#include "ui/game/inventory/GemGroup.h"

#include <cmath>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "kernel/events/CoreEvents.h"
#include "kernel/events/EventManager.h"
#include "kernel/events/ProgressionEvents.h"
#include "kernel/events/UiEvents.h"
#include "kernel/time/GameTime.h"
#include "progression/gems/GemManager.h"
#include "progression/levels/LevelManager.h"
#include "ui/framework/panels/Ui.h"
#include "ui/game/common/LevelState.h"
#include "ui/game/common/MenuServices.h"

engine::Handle<GemGroup> GemGroup::instance;

namespace {
// Real time, so the waits and sound intervals keep running while the game is paused.
float Now() { return GameTime::RealTimeSinceStart(); }
int32_t Balance() { return GemManager::instance ? GemManager::instance->GetGemCount() : 0; }
}  // namespace

void GemGroup::Init() {
  instance = this;
  engine::GameObject* textObject = gameObject().Find("Text");
  engine::GameObject* iconObject = gameObject().Find("Icon");
  text = textObject ? textObject->GetComponent<engine::Text>() : nullptr;
  if (textObject) initialTextScale = textObject->transform().localScale();
  if (iconObject) initialIconScale = iconObject->transform().localScale();
  // Init can be called again without doubling the listeners, which would play each effect twice.
  if (!listenersInitialized) {
    listenersInitialized = true;
    EventManager& bus = *EventManager::instance;
    bus.AddListener<Events::Core::Init>(this, [this] { InitStep(); });
    bus.AddListener<Events::Progression::AddGems>(this, [this](const Events::Progression::AddGems& added) {
      // Larger gains get their sound and pulse from the particles as they land.
      if (added.count != 1) return;
      PlayPickupSound();
      PulseIcon();
    });
    bus.AddListener<Events::Progression::GemCountChanged>(
        this, [this](const Events::Progression::GemCountChanged& changed) { OnCountChanged(changed.gemCount); });
    bus.AddListener<Events::UI::GemParticleAbsorbed>(this, [this] { OnParticleAbsorbed(); });
  }
  InitStep();
}

// Snaps the label to the balance and drops any pending change or wait, so a new start does not
// replay an old animation.
void GemGroup::InitStep() {
  count = Balance();
  SetLabel(count);
  engine::GameObject* iconObject = gameObject().Find("Icon");
  icon = iconObject;
  countChanged = false;
  countTweener.Kill();
  countScaleTweener.Kill();
  waitingForParticles = false;
  currentGemPitch = 1;
  particleWaitStartTime = 0;
  countAfterAnimation = count;
}

void GemGroup::Show() {
  Ui::Show(group(), true, false, APPEAR_SPEED);
  // Picks up the balance at the moment of showing; OnFrame applies it like any other change.
  OnCountChanged(Balance());
}

void GemGroup::Hide() { Ui::Hide(group(), true, false, APPEAR_SPEED); }

bool GemGroup::IsShowing() const { return gameObject().activeSelf(); }

void GemGroup::ForceFinishAnimations() { countTweener.Complete(); }

// Reads the number on the label, which during a count differs from count. Text that is no number,
// or one too large, makes stoi throw, and count is used instead.
int32_t GemGroup::ShownCount() const {
  if (!text) return count;
  try {
    return std::stoi(text->text);
  } catch (const std::exception&) {
    return count;
  }
}

// Only records the change. From 10, a new count of 60 is a large increase, 11 a small one and 4 a
// large decrease.
void GemGroup::OnCountChanged(int32_t newCount) {
  countIncreased = count < newCount;
  largeCountChange = std::abs(newCount - count) > 1;
  count = newCount;
  countChanged = true;
}

void GemGroup::OnFrame() {
  // If no particle lands in time, the count starts anyway, so the label cannot stay behind the
  // balance.
  if (waitingForParticles && Now() - particleWaitStartTime > MAX_PARTICLE_WAIT) {
    waitingForParticles = false;
    RunCount();
  }
  if (!countChanged) return;
  if (largeCountChange) {
    countAfterAnimation = count;
    if (!countIncreased) {
      StopCount();
      waitingForParticles = false;
      RunCount();
    } else if (!waitingForParticles) {
      // The start time is set only when a wait begins. Further gains during the wait move the
      // target without extending the timeout.
      waitingForParticles = true;
      particleWaitStartTime = Now();
    }
  } else {
    StopCount();
    waitingForParticles = false;
    SetLabel(count);
  }
  // Completing the old pulse puts the label back at its normal scale before a new one starts.
  if (countScaleTweener.IsActive()) countScaleTweener.Complete();
  countScaleTweener = {};
  if (countIncreased && !largeCountChange && text) {
    engine::Transform& label = text->transform();
    label.SetLocalScale(ADD_GEM_TEXT_SCALE);
    countScaleTweener = engine::Tween::Scale(label, initialTextScale, 0.2f)
                            .SetEase(engine::Ease::Linear)
                            .SetUpdate(engine::TimeMode::Unscaled);
  }
  countChanged = false;
}

void GemGroup::RunCount() {
  // Starts from the number on screen, so a count interrupted half way carries on without a jump.
  tweeningCount = ShownCount();
  StopCount();
  float duration = countAfterAnimation >= tweeningCount ? 0.75f : 0.4f;
  // The tween can outlive this object, so its callbacks hold a handle and test it.
  engine::Handle<GemGroup> self(this);
  countTweener = engine::Tween::To<int>([self] { return self ? self->tweeningCount : 0; },
                                        [self](int value) {
                                          if (!self) return;
                                          self->tweeningCount = value;
                                          self->SetLabel(value);
                                        },
                                        countAfterAnimation, duration)
                     .SetEase(engine::Ease::OutQuad)
                     .SetUpdate(engine::TimeMode::Unscaled)
                     .SetTarget(text.Get())
                     .SetLink(&gameObject());
}

void GemGroup::StopCount() {
  countTweener.Kill();
  countTweener = {};
}

void GemGroup::SetLabel(int32_t value) {
  if (text) text->text = std::to_string(value);
}

void GemGroup::PlayPickupSound() {
  float now = Now();
  // Quick pickups climb in pitch step by step. A long enough gap starts the climb again, except on
  // a bonus level, where the pitch is kept.
  if (now - lastGemPitchTime > GEM_PITCH_TIMEOUT && !LevelState::IsBonusLevel()) currentGemPitch = 1;
  if (now - lastGemSoundTime <= GEM_SOUND_MIN_INTERVAL) return;
  lastGemPitchTime = now;
  MenuServices::PlaySound("gem-pickup", currentGemPitch);
  currentGemPitch += GEM_PITCH_STEP;
  lastGemSoundTime = now;
}

void GemGroup::PulseIcon() {
  float now = Now();
  if (now - lastScaleTime <= GEM_SCALE_MIN_INTERVAL || !icon) return;
  // Finishes the previous pulse first; after that the icon jumps to the large scale and shrinks
  // back in 0.05 s.
  if (gemScaleTweener.IsActive()) gemScaleTweener.Complete();
  icon->transform().SetLocalScale(GEM_ABSORB_SCALE);
  gemScaleTweener =
      engine::Tween::Scale(icon->transform(), initialIconScale, 0.05f).SetEase(engine::Ease::Linear).SetUpdate(engine::TimeMode::Unscaled);
  lastScaleTime = now;
}

void GemGroup::OnParticleAbsorbed() {
  PlayPickupSound();
  PulseIcon();
  // The first particle to land starts the count; later ones find the flag cleared and add only
  // sound, pulse and vibration.
  if (waitingForParticles) {
    waitingForParticles = false;
    RunCount();
  }
  float now = Now();
  // Many particles can land close together, so vibrations are held to a minimum interval.
  if (now - lastGemParticleVibrateTime > GEM_PARTICLE_VIBRATE_MIN_INTERVAL) {
    lastGemParticleVibrateTime = now;
    MenuServices::Vibrate(MenuServices::Vibration::SELECTION);
  }
}
