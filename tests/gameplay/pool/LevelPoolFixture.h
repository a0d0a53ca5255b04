#pragma once
// An engine with the game's physics layers, tweens, the event bus, game time and a level pool made
// from the real templates under assets/, for tests of obstacles, triggers and level building.

#include <string>
#include <vector>

#include "engine/core/Paths.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Prefab.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/RenderComponents.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "gameplay/obstacles/ObstacleComponents.h"
#include "gameplay/pool/LevelPool.h"
#include "gameplay/collectibles/CollectibleComponents.h"
#include "gameplay/pool/LevelPoolComponents.h"
#include "gameplay/track/RoundedCubeController.h"
#include "gameplay/triggers/TriggerComponents.h"
#include "kernel/events/EventManager.h"
#include "kernel/events/GameEvents.h"
#include "kernel/events/ProgressionEvents.h"
#include "kernel/pool/ReusableObject.h"
#include "kernel/time/GameTime.h"
#include "tests/support/EngineFixture.h"

namespace gameplay_test {

class LevelFixture : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    engine::Log::SetStderrEnabled(false);
    engine::Paths::SetAssetDir(SOURCE_ASSET_DIR);
    GameTime::ResetForTests();
    engine::RegisterPhysicsComponents();
    engine::RegisterRenderComponents();
    ReusableObject::RegisterType<ReusableObject>();
    engine::ComponentRegistry::Register<gameplay::RoundedCubeController>();
    gameplay::RegisterObstacleComponents();
    gameplay::RegisterTriggerComponents();
    gameplay::RegisterLevelPoolComponents();
    gameplay::RegisterCollectibleComponents();
    world_ = &engine::PhysicsWorld::Install(engine(), engine::PhysicsSettings::Load());
    engine::TweenManager::Install(engine());

    auto& managers = engine::GameObject::Create("Managers");
    managers.AddComponent<EventManager>();
    managers.AddComponent<GameTime>();
    auto pool = engine::Prefab::Load("prefabs/obstacles/LevelPool.json");
    ASSERT_TRUE(pool);
    ASSERT_NE(pool->Instantiate(), nullptr);
    RunFrames(1);  // the pool publishes itself at its first frame
    ASSERT_TRUE(gameplay::LevelPool::instance);
  }

  gameplay::LevelPool& pool() { return *gameplay::LevelPool::instance; }
  engine::PhysicsWorld& world() { return *world_; }

  // Counts the knocks and the score the obstacles announce.
  void ListenToKnocks() {
    auto& listener = engine::GameObject::Create("Listener");
    EventManager::instance->AddListener<Events::Game::ObstacleDisturbed>(
        &listener, [this](const Events::Game::ObstacleDisturbed& e) { disturbances.push_back(e.disturbanceAmount); });
    EventManager::instance->AddListener<Events::Progression::AddScore>(
        &listener, [this](const Events::Progression::AddScore& e) { score += e.count; });
  }

  // Whether an error was logged whose text holds `part`.
  bool LoggedError(std::string_view part) const {
    for (const std::string& text : log_.Texts(engine::LogLevel::Error))
      if (text.find(part) != std::string::npos) return true;
    return false;
  }

  std::vector<int32_t> disturbances;
  int32_t score = 0;

 private:
  engine::PhysicsWorld* world_ = nullptr;
};

}  // namespace gameplay_test
