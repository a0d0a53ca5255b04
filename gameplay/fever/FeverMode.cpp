/*
 * Keeps a fever meter between 0 and 1 that praise raises and time drains, and derives the scene's
 * colours and a looping sound from it. A praise starts a tween on the meter and may switch fever
 * on; each frame then runs the meter, checks whether fever ends, paints the colours and fades the
 * loop, in that order. While the run is being played or is won, a running tween alone moves the
 * meter. The colours recorded at the start are the base for painting and are put back at Init and
 * End.
 */
#include "gameplay/fever/FeverMode.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/RenderScene.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Ease.h"
#include "gameplay/run/GameManager.h"
#include "gameplay/track/EnvironmentController.h"
#include "kernel/app/Singleton.h"
#include "kernel/audio/AudioManager.h"
#include "kernel/audio/SfxManager.h"
#include "kernel/events/CoreEvents.h"
#include "kernel/events/EventManager.h"
#include "kernel/events/GameEvents.h"
#include "kernel/time/GameTime.h"

namespace gameplay {

engine::Handle<FeverMode> FeverMode::instance;

namespace {
using State = GameManager::State;

State RunState() { return GameManager::instance ? GameManager::instance->state : State::PRE_INIT; }

engine::RenderSettings* SceneLighting() {
  engine::RenderScene* scene = engine::RenderScene::Current();
  return scene ? &scene->settings() : nullptr;
}
}  // namespace

float FeverMode::FeverOfTier(int32_t tier) {
  switch (tier) {
    case 1: return TIER_1_FEVER;
    case 2: return TIER_2_FEVER;
    case 3: return TIER_3_FEVER;
    default: return 0;
  }
}

std::string FeverMode::PerfectSoundName(int32_t chainLength) {
  // Lengths below 1 use the first sound, and a chain longer than the number of sounds repeats the
  // last one.
  return "perfect-" + std::to_string(std::clamp(chainLength, 1, PERFECT_CHAIN_SOUNDS));
}

void FeverMode::OnFirstFrame() {
  Singleton::SetInstance(this, instance);
  // Read before the first PaintScene, which overwrites the scene's ambient colour.
  if (engine::RenderSettings* lighting = SceneLighting()) initialAmbientColor = lighting->ambientColour;
  EventManager& bus = *EventManager::instance;
  bus.AddListener<Events::Core::Init>(this, [this] { OnInit(); });
  bus.AddListener<Events::Core::End>(this, [this] { OnEnd(); });
  bus.AddListener<Events::Game::VerbalRewardGiven>(
      this, [this](const Events::Game::VerbalRewardGiven& praise) { OnVerbalRewardGiven(praise.tier); });
  bus.AddListener<Events::Game::FeverActivated>(this, [this] { OnFeverActivated(); });
  // Sets the starting values at once, without waiting for an Init event.
  OnInit();
}

// Looked up on each call through the track's camera. Any missing link gives null, so callers have
// to test the result.
engine::Camera* FeverMode::BackgroundCamera() const {
  EnvironmentController* track = EnvironmentController::instance.Get();
  engine::Camera* main = track ? track->cam.Get() : nullptr;
  engine::GameObject* background = main ? main->gameObject().Find("BackgroundCamera") : nullptr;
  return background ? background->GetComponent<engine::Camera>() : nullptr;
}

void FeverMode::OnInit() {
  feverLevel = 0;
  holdTimer = 0;
  ambientColor = glm::vec4(glm::vec3(initialAmbientColor), 1);
  if (engine::RenderSettings* lighting = SceneLighting()) lighting->ambientColour = initialAmbientColor;
  // Takes the current colour as the base, so a tint left over from a fever would become the new
  // normal. OnEnd puts the base colour back before the next Init reads it.
  if (engine::Camera* background = BackgroundCamera()) initialBackgroundColor = background->backgroundColour;
  backgroundColor = glm::vec4(glm::vec3(initialBackgroundColor), 1);
  feverModeActive = false;
  feverSoundVolume = 0;
  perfectChainLength = 0;
  lastPerfectTime = 0;
  // A loop still playing fades out by the sound rule of the frame.
}

void FeverMode::OnEnd() {
  if (engine::Camera* background = BackgroundCamera()) background->backgroundColour = initialBackgroundColor;
}

bool FeverMode::MeterTweenRunning() const { return feverTweener && feverTweener->IsActive(); }

// With complete set, the meter jumps to the tween's target; otherwise it stays where the tween had
// brought it.
void FeverMode::DropMeterTween(bool complete) {
  if (feverTweener) feverTweener->Kill(complete);
  feverTweener.reset();
}

void FeverMode::OnVerbalRewardGiven(int32_t tier) {
  holdTimer = HOLD_DURATION;
  // A praise during the previous rise first lands that rise, then adds to it.
  if (MeterTweenRunning()) DropMeterTween(true);
  // A tier outside 1 to 3 adds nothing to the meter, but the praise still renews the hold and
  // extends the sound chain. A sum such as 0.9 + 0.3 is cut to 1.
  float target = std::min(feverLevel + FeverOfTier(tier), 1.0f);
  // Tests the target rather than the current level, so fever starts with the praise and not at the
  // end of the rise. The flag is set before the event, so listeners already see fever as active,
  // and further praise doesn't announce it again.
  if (!feverModeActive && target >= FEVER_FIRE_ENABLE_THRESHOLD) {
    feverModeActive = true;
    EventManager::instance->Call<Events::Game::FeverActivated>();
  }
  feverTweener = engine::Tween::To<float>([this] { return feverLevel; }, [this](float level) { feverLevel = level; },
                                          target, METER_TWEEN_SECONDS)
                     .SetEase(engine::Ease::Linear)
                     .SetTarget(this)
                     .SetLink(engine::Handle<engine::GameObject>(&gameObject()))
                     .OnComplete([this] { feverTweener.reset(); });
  PlayPerfectChain();
}

void FeverMode::PlayPerfectChain() {
  float now = GameTime::RealTimeSinceStart();
  // Real time is compared, so the chain also lapses while game time is slowed. After the reset the
  // praise counts as the first of a new chain.
  if (now - lastPerfectTime >= PERFECT_CHAIN_RESET_TIME) perfectChainLength = 0;
  perfectChainLength += 1;
  lastPerfectTime = now;
  if (SfxManager* sfx = AudioManager::Sfx()) sfx->Play(SFX_SET, PerfectSoundName(perfectChainLength));
}

void FeverMode::OnFeverActivated() {
  feverSoundVolume = 0;  // the loop fades in within a third of a second while the run is on
  SfxManager* sfx = AudioManager::Sfx();
  if (!sfx) return;
  sfx->Play(SFX_SET, "fever-start");
  // A loop still fading from the last fever would otherwise play on, untracked, beside the new one.
  if (feverLoop && feverLoop->IsPlaying()) sfx->Stop(*feverLoop);
  feverLoop = sfx->Play(SFX_SET, "fever-loop");
  if (!feverLoop) return;
  feverLoop->SetLoop(true);
  // Matches feverSoundVolume, which was set to 0 above; FadeFeverLoop raises both together.
  feverLoop->SetVolumeModifier(0);
}

void FeverMode::SetFeverLoopPitch(float pitch) {
  if (feverLoop && feverLoop->IsPlaying()) feverLoop->SetPitch(pitch);
}

void FeverMode::OnFrame() {
  State state = RunState();
  bool good = state == State::PLAYING || state == State::WON;
  // The meter moves first, so the fever check, the colours and the loop all work with this frame's
  // level.
  RunMeter(good, state == State::WON);
  if (feverModeActive && feverLevel < FEVER_FIRE_DISABLE_THRESHOLD) {
    feverModeActive = false;
    EventManager::instance->Call<Events::Game::FeverDeactivated>();
  }
  PaintScene();
  // A won run keeps its meter level, but its loop fades out because only PLAYING counts here.
  FadeFeverLoop(feverModeActive && state == State::PLAYING);
}

void FeverMode::RunMeter(bool goodState, bool won) {
  // The tween owns the level here. The hold isn't counted down meanwhile, so its full length
  // follows the rise.
  if (MeterTweenRunning() && goodState) return;
  float delta = GameTime::DeltaTime();
  // Outside a good state the hold is ignored and the meter drains at once. A won run skips the
  // subtraction, which freezes the level.
  if (holdTimer <= 0 || !goodState) {
    if (!won) feverLevel -= DECREASE_SPEED * delta;
    feverLevel = std::max(feverLevel, 0.0f);
  } else {
    holdTimer -= delta;
  }
  // Reached with a live tween only outside a good state, where the tween would otherwise keep
  // lifting the draining meter.
  if (MeterTweenRunning()) DropMeterTween(false);
}

// Mixes from the recorded base colours each frame, never from the last painted ones, so the tint
// can't build up. With a red factor of 3, a half-full meter would double the red; blue stays as
// recorded.
void FeverMode::PaintScene() {
  float t = std::clamp(feverLevel, 0.0f, 1.0f);
  ambientColor = {initialAmbientColor.r * (1 + (MAX_AMBIENT_RED_FACTOR - 1) * t),
                  initialAmbientColor.g * (1 + (MAX_AMBIENT_GREEN_FACTOR - 1) * t), initialAmbientColor.b, 1};
  if (engine::RenderSettings* lighting = SceneLighting()) lighting->ambientColour = ambientColor;
  backgroundColor = glm::vec4(glm::mix(glm::vec3(initialBackgroundColor), glm::vec3(FEVER_BACKGROUND_COLOR), t), 1);
  if (engine::Camera* background = BackgroundCamera()) background->backgroundColour = backgroundColor;
}

void FeverMode::FadeFeverLoop(bool playing) {
  float step = FEVER_SOUND_VOLUME_CHANGE_SPEED * GameTime::UnscaledDeltaTime();
  bool changed = false;
  if (playing) {
    if (feverSoundVolume < 1) {
      feverSoundVolume += step;
      changed = true;
    }
  } else if (feverSoundVolume > 0) {
    feverSoundVolume -= step;
    changed = true;
  } else if (feverSoundVolume == 0 && feverLoop) {
    if (feverLoop->IsPlaying())
      if (SfxManager* sfx = AudioManager::Sfx()) sfx->Stop(*feverLoop);
    feverLoop.reset();
  }
  if (!changed) return;
  // A step can overshoot, such as 0.1 - 0.15. Clamping makes that exactly 0, which the equality
  // test above needs on the next frame to stop the loop.
  feverSoundVolume = std::clamp(feverSoundVolume, 0.0f, 1.0f);
  if (feverLoop && feverLoop->IsPlaying()) feverLoop->SetVolumeModifier(feverSoundVolume);
}

}  // namespace gameplay
