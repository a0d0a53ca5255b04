/*
 * Builds the scene in SetUp and lets a test steer it through a few helpers. A test usually calls
 * UseTreeWorld once, then PlayLevel to choose the world, and MoveCameraTo whenever the view should
 * advance. The level number lives in the fixture and reaches the game code through the CommonLevel
 * query.
 */
#pragma once
// A bare game scene for what stands beside and on the track: the bus, the queries and the clock;
// a main camera that the test moves by hand; a world manager with one decorated world.

#include <filesystem>

#include "engine/core/Paths.h"
#include "engine/data/Prefab.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderComponents.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiComponents.h"
#include "gameplay/palette/PaletteComponents.h"
#include "gameplay/scenery/SceneryComponents.h"
#include "gameplay/worlds/RoadMapManager.h"
#include "gameplay/worlds/WorldComponents.h"
#include "kernel/events/CoreEvents.h"
#include "kernel/events/EventManager.h"
#include "kernel/messages/MessageManager.h"
#include "kernel/pool/ReusableObject.h"
#include "kernel/time/GameTime.h"
#include "tests/support/EngineFixture.h"

class SceneryFixture : public testing_support::EngineFixture {
 protected:
  // The order matters: component types are registered before any prefab is parsed or instantiated,
  // and the bus and the queries exist before the world manager is created. A derived fixture calls
  // this first and then adds its own objects.
  void SetUp() override {
    EngineFixture::SetUp();
    GameTime::ResetForTests();
    engine::Paths::SetAssetDir(std::filesystem::path(TEST_DATA_DIR).parent_path().parent_path() / "assets/data");
    engine::RegisterRenderComponents();
    engine::RegisterPhysicsComponents();
    engine::RegisterUiComponents();
    ReusableObject::RegisterType<ReusableObject>();
    gameplay::RegisterWorldComponents();
    gameplay::RegisterSceneryComponents();
    gameplay::RegisterPaletteComponents();
    engine::PhysicsWorld::Install(engine(), engine::PhysicsSettings::Load());
    engine::TweenManager::Install(engine());
    auto& managers = engine::GameObject::Create("Managers");
    bus_ = &managers.AddComponent<EventManager>();
    queries_ = &managers.AddComponent<MessageManager>();
    managers.AddComponent<GameTime>();
    // The lambda reads the member at each question, so a later PlayLevel changes the answer
    // without listening again.
    queries_->Listen("CommonLevel", [this] { return commonLevel_; });
    queries_->Listen("IsBonusLevel", [] { return false; });
    queries_->Listen("IsChallengeLevel", [] { return false; });
    camera_ = &engine::GameObject::Create("Main Camera").AddComponent<engine::Camera>();
    camera_->farClipPlane = 27;
    worlds_ = &engine::GameObject::Create("RoadMapManager").AddComponent<gameplay::RoadMapManager>();
    RunFrames(1);
  }
  // GameTime is reset on both sides of a test, so that its state does not carry over into the next
  // one.
  void TearDown() override {
    EngineFixture::TearDown();
    GameTime::ResetForTests();
  }

  // World 0 has a small tree (with a collider on its base), world 1 none.
  void UseTreeWorld() {
    gameplay::RoadMapConfig config;
    config.worlds.resize(2);
    config.worlds[0].decorationTemplate = std::make_shared<const engine::Prefab>(engine::Prefab::Parse(
        nlohmann::json::parse(R"({"name": "Tree", "components": [{"type": "ReusableObject", "id": "tree"}],
          "children": [{"name": "Base", "components": [{"type": "BoxCollider"}]}]})"),
        "tree"));
    // The config is moved away here, so the pool below is filled from the manager's own world 0
    // and not from the local variable.
    worlds_->SetConfig(std::move(config));
    worlds_->_InitPoolForWorld(worlds_->GetWorlds()[0]);
  }
  // The number is stored before the world is chosen, as the CommonLevel query answers with it. The
  // decoration tests use level 1 for the world with the tree and level 11 for the one without.
  void PlayLevel(int32_t level) {
    commonLevel_ = level;
    worlds_->SetAppropriateWorld();
  }
  void MoveCameraTo(float z) { camera_->transform().SetPosition({0, 8, z}); }
  float CameraZ() const { return camera_->transform().position().z; }

  EventManager* bus_ = nullptr;
  MessageManager* queries_ = nullptr;
  engine::Camera* camera_ = nullptr;
  gameplay::RoadMapManager* worlds_ = nullptr;
  int32_t commonLevel_ = 1;
};
