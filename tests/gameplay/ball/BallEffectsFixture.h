#pragma once
// The run's small game scene with the ball wearing the shipped default skin, placed by the real
// ball factory from the shipped skins configuration; the run's moments as one call each.

#include <string>

#include "engine/physics/PhysicsComponents.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/particles/ParticleSystem.h"
#include "gameplay/ball/BallFactory.h"
#include "metagame/skins/SkinsManager.h"
#include "tests/gameplay/RunFixture.h"

inline const char* const BALL_EFFECT_NAMES[] = {"TrailLine", "FeverFire",      "ParticleTrail", "FeverParticleTrail",
                                               "Aura",      "FeverShockwave", "WinParticles",  "DeathParticles"};

class BallEffectsFixture : public RunFixture {
 protected:
  void SetUp() override {
    RunFixture::SetUp();
    engine::RegisterRenderComponents();
    engine::RegisterPhysicsComponents();
    engine::GameObject::Create("SkinsManager").AddComponent<SkinsManager>();
    environment_->AddComponent<gameplay::BallFactory>();
    RunFrames(1);
  }
  // In the game scene the factory hears Init and Revive before the ball does.
  void LetTheFactoryHearFirst() {
    engine::GameObject::DestroyImmediate(ballController_);
    ballController_ = &ball_->AddComponent<gameplay::BallController>();
    RunFrames(1);
  }

  engine::GameObject& CurrentSkin() { return *ball_->Find("Skin")->Child(0); }
  engine::GameObject* Effect(const std::string& name) { return CurrentSkin().Find("Effects/" + name); }
  engine::ParticleSystem& Particles(const std::string& name) {
    return *Effect(name)->GetComponent<engine::ParticleSystem>();
  }
  bool Plays(const std::string& name) {
    engine::GameObject* effect = Effect(name);
    if (!effect->activeInHierarchy()) return false;
    auto* system = effect->GetComponent<engine::ParticleSystem>();
    return !system || system->isPlaying();
  }

  void Tap() {
    Pointer(engine::InputEventType::MouseDown, {360, 300});
    Pointer(engine::InputEventType::MouseUp, {360, 300});
  }
  void Init() {
    InitLevel(100);
    RunFrames(40);  // past the start delay
  }
  void Win() {
    bus_->Call(Events::Progression::Win(0, false, 0));
    RunFrames(1);
  }
  void Fail() {
    bus_->Call(Events::Progression::Fail(50, true));
    RunFrames(1);
  }
  void Revive() {
    bus_->Call<Events::Progression::Revive>();
    RunFrames(1);
  }
};
