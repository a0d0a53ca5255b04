// The ball's effects: the trails and the aura while it rolls, the fever fire and trail in their
// place during fever mode, the burst of a win and the shards' dust on a fail. They belong to the skin,
// so every newly placed skin brings its own and the ball reads them again. All run on game time
// and so slow down with the game after a win or a fail.

#include "engine/core/Log.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "gameplay/ball/BallController.h"
#include "gameplay/fever/FeverMode.h"
#include "gameplay/run/GameManager.h"

namespace gameplay {

namespace {

// Seconds the aura runs ahead when a skin is placed, so it never visibly starts up.
constexpr float AURA_PREWARM_SECONDS = 2;

engine::ParticleSystem* FindParticles(engine::GameObject& effects, std::string_view name) {
  engine::GameObject* object = effects.Find(name);
  engine::ParticleSystem* system = object ? object->GetComponent<engine::ParticleSystem>() : nullptr;
  if (!system) engine::Log::Error("The ball's effects lack the particle system \"" + std::string(name) + "\"", "Ball");
  return system;
}

void SetActive(engine::ParticleSystem* system, bool active) {
  if (system) system->gameObject().SetActive(active);
}

void SetRateOverDistance(engine::ParticleSystem* system, float rate) {
  if (system) system->rateOverDistance = rate;
}

// Plays from the start even if it was still running.
void Replay(engine::GameObject& object) {
  object.SetActive(true);
  for (engine::ParticleSystem* system : object.GetComponentsInChildren<engine::ParticleSystem>()) {
    system->Stop();
    system->Clear();
    system->Play();
  }
}

GameManager::State RunState() {
  return GameManager::instance ? GameManager::instance->state : GameManager::State::PRE_INIT;
}

}  // namespace

void BallController::OnSkinReset() {
  engine::GameObject* skin = CurrentSkin();
  if (!skin) return;
  // A new skin arrives whole: its shattered pieces wait for a fail.
  if (engine::GameObject* dead = skin->Find("Dead")) dead->SetActive(false);
  if (engine::GameObject* model = skin->Find("Model")) model->SetActive(true);
  SetModelRenderersEnabled(RunState() != GameManager::State::FAILED);

  engine::GameObject* skinEffects = skin->Find("Effects");
  if (!skinEffects) {
    engine::Log::Error("The ball skin \"" + skin->name() + "\" has no \"Effects\"", ToString());
    return;
  }
  FindEffects(*skinEffects);
  HideOneShotEffects();
  if (RunState() != GameManager::State::PLAYING) {
    SetActive(trailLine.Get(), false);
    SetActive(trailParticles.Get(), false);
  }
  SetActive(feverFire.Get(), false);
  SetActive(feverTrailParticles.Get(), false);
  if (engine::ParticleSystem* aura = auraParticles.Get()) {
    aura->Clear();
    aura->rateOverTime = initialAuraParticlesEmissionRate;
    aura->Simulate(AURA_PREWARM_SECONDS);
    aura->Play();
  }
  skinEffects->SetActive(true);
}

void BallController::FindEffects(engine::GameObject& skinEffects) {
  effects = &skinEffects;
  trailLine = FindParticles(skinEffects, "TrailLine");
  feverFire = FindParticles(skinEffects, "FeverFire");
  trailParticles = FindParticles(skinEffects, "ParticleTrail");
  feverTrailParticles = FindParticles(skinEffects, "FeverParticleTrail");
  auraParticles = FindParticles(skinEffects, "Aura");
  initialTrailLineParticleEmissionRate = trailLine ? trailLine->rateOverDistance : 0;
  initialFeverFireParticleEmissionRate = feverFire ? feverFire->rateOverDistance : 0;
  initialTrailParticlesEmissionRate = trailParticles ? trailParticles->rateOverDistance : 0;
  initialFeverTrailParticlesEmissionRate = feverTrailParticles ? feverTrailParticles->rateOverDistance : 0;
  initialAuraParticlesEmissionRate = auraParticles ? auraParticles->rateOverTime : 0;
  feverShockwave = skinEffects.Find("FeverShockwave");
  deathParticles = skinEffects.Find("DeathParticles");
}

void BallController::HideOneShotEffects() {
  if (engine::GameObject* shockwave = feverShockwave.Get()) {
    engine::Tween::KillAll(shockwave);
    shockwave->SetActive(false);
  }
  if (engine::GameObject* win = effects->Find("WinParticles")) win->SetActive(false);
  if (deathParticles) deathParticles->SetActive(false);
}

void BallController::OnStart() { ResetEffects(); }

void BallController::ResetEffects() {
  SetRateOverDistance(trailLine.Get(), initialTrailLineParticleEmissionRate);
  SetActive(trailLine.Get(), true);
  SetRateOverDistance(trailParticles.Get(), initialTrailParticlesEmissionRate);
  SetActive(trailParticles.Get(), true);
  SetRateOverDistance(feverFire.Get(), initialFeverFireParticleEmissionRate);
  SetActive(feverFire.Get(), false);
  SetRateOverDistance(feverTrailParticles.Get(), initialFeverTrailParticlesEmissionRate);
  SetActive(feverTrailParticles.Get(), false);
  SetActive(auraParticles.Get(), true);
}

void BallController::SyncFever() {
  FeverMode* fever = FeverMode::instance.Get();
  bool on = fever && fever->feverModeActive;
  if (on == feverModeActive) return;
  if (on) {
    if (feverFire && !feverFire->gameObject().activeSelf()) {
      SetActive(feverFire.Get(), true);
      SetActive(feverTrailParticles.Get(), true);
    }
    SetRateOverDistance(feverFire.Get(), initialFeverFireParticleEmissionRate);
    SetRateOverDistance(feverTrailParticles.Get(), initialFeverTrailParticlesEmissionRate);
    SetRateOverDistance(trailLine.Get(), 0);
    SetRateOverDistance(trailParticles.Get(), 0);
    if (auraParticles) auraParticles->rateOverTime = 0;
  } else {
    SetRateOverDistance(feverFire.Get(), 0);
    SetRateOverDistance(feverTrailParticles.Get(), 0);
    SetRateOverDistance(trailLine.Get(), initialTrailLineParticleEmissionRate);
    SetRateOverDistance(trailParticles.Get(), initialTrailParticlesEmissionRate);
    if (auraParticles) auraParticles->rateOverTime = initialAuraParticlesEmissionRate;
  }
  feverModeActive = on;
  SetGravityRadii(on);
}

void BallController::OnPassed() {
  if (!effects) return;
  if (engine::GameObject* win = effects->Find("WinParticles")) Replay(*win);
}

void BallController::PlayDeathParticles() {
  if (deathParticles) Replay(*deathParticles);
}

}  // namespace gameplay
