/*
 * SetUp builds the scene from the bottom up: process-wide state and engine services first, then
 * the managers, the camera and the environment, with one frame at the end so that listeners exist
 * before a test raises an event. A test drives the run through InitLevel or StartRun and feeds
 * touches through Pointer, which spends a frame on each. Results arrive over the bus in the
 * counters at the bottom, while the pointers give direct access to live components for forcing a
 * state. TearDown puts back process-wide values that would otherwise carry over into the next
 * test.
 */
#pragma once
// A small game scene for the run: the bus, queries, game time and input; the run's manager; the
// environment with a floor, the ball and its fail contact; the following camera with its
// background camera. The game's physics layers and tweens are installed. Events of the run are
// recorded, and pointer input is fed to the platform input frame by frame.

#include <filesystem>
#include <vector>

#include "engine/core/Paths.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "engine/tween/TweenManager.h"
#include "engine/window/Screen.h"
#include "gameplay/ball/BallController.h"
#include "gameplay/ball/BallDeathCollider.h"
#include "gameplay/camera/CameraController.h"
#include "gameplay/run/GameManager.h"
#include "gameplay/track/EnvironmentController.h"
#include "kernel/events/CoreEvents.h"
#include "kernel/events/EventManager.h"
#include "kernel/events/ProgressionEvents.h"
#include "kernel/input/Input.h"
#include "kernel/messages/MessageManager.h"
#include "kernel/time/GameTime.h"
#include "tests/support/EngineFixture.h"

class RunFixture : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    engine::Log::SetStderrEnabled(false);
    GameTime::ResetForTests();
    Input::SetDevelopmentBuild(true);
    // The tap in StartRun at x 360 is the middle of this width. Drag speed depends on the width as
    // well, so a test that wants another one sets it after SetUp.
    engine::Screen::SetSize(720, 1280);
    // Two steps up from the test data directory and down again: /repo/tests/data would give
    // /repo/assets/data. This comes before PhysicsSettings::Load, which is given no path of its
    // own.
    engine::Paths::SetAssetDir(std::filesystem::path(TEST_DATA_DIR).parent_path().parent_path() / "assets/data");
    engine::PhysicsWorld::Install(engine(), engine::PhysicsSettings::Load());
    engine::TweenManager::Install(engine());
    input_ = &engine::InputSystem::Install(engine());

    auto& managers = engine::GameObject::Create("Managers");
    bus_ = &managers.AddComponent<EventManager>();
    queries_ = &managers.AddComponent<MessageManager>();
    managers.AddComponent<GameTime>();
    managers.AddComponent<Input>();
    run_ = &engine::GameObject::Create("GameManager").AddComponent<gameplay::GameManager>();
    BuildCamera();
    BuildEnvironment();
    RecordRunEvents();
    RunFrames(1);  // first frames: every component registers its listeners
  }
  void TearDown() override {
    // The scene is taken down before the statics are put back, the reverse of the order in SetUp.
    // A test that chose a 1440 pixel width would otherwise leave it to the next one.
    EngineFixture::TearDown();
    GameTime::ResetForTests();
    engine::Screen::SetSize(engine::Screen::DEFAULT_WIDTH, engine::Screen::DEFAULT_HEIGHT);
    engine::Log::SetStderrEnabled(true);
  }

  void BuildCamera() {
    auto& object = engine::GameObject::Create("Main Camera");
    object.transform().SetLocalPosition({0, 7, -13});
    object.transform().SetLocalEulerAngles({40, 0, 0});
    camera_ = &object.AddComponent<engine::Camera>();
    cameraBody_ = &object.AddComponent<engine::Rigidbody>();
    // The camera has no collider to rest on, so gravity would pull it down from its height of 7.
    cameraBody_->SetUseGravity(false);
    auto& background = engine::GameObject::Create("BackgroundCamera", &object);
    backgroundCamera_ = &background.AddComponent<engine::Camera>();
    cameraController_ = &object.AddComponent<gameplay::CameraController>();
  }

  void BuildEnvironment() {
    environment_ = &engine::GameObject::Create("Environment");
    track_ = &environment_->AddComponent<gameplay::EnvironmentController>();
    auto& floor = engine::GameObject::Create("Track", environment_);
    floor.SetLayer(*engine::Layers::Find("Track"));
    auto& floorCollider = floor.AddComponent<engine::BoxCollider>();
    floorCollider.SetSize({10, 1, 400});
    // A box 1 high centred at -0.5 has its top face at y = 0, so a ball centred at 0.5 sits on it.
    // It spans x from -5 to 5 and z from -200 to 200.
    floorCollider.SetCenter({0, -0.5f, 0});
    ball_ = &engine::GameObject::Create("Ball", environment_);
    ball_->SetLayer(*engine::Layers::Find("Ball"));
    ballBody_ = &ball_->AddComponent<engine::Rigidbody>();
    ball_->AddComponent<engine::SphereCollider>();
    // The smallest skin that can shatter: a failed run swaps Model for Dead, which therefore
    // starts inactive. It has no "Effects" child, and one of the effects tests relies on that.
    auto& skin = engine::GameObject::Create("Skin", ball_);
    auto& skinInstance = engine::GameObject::Create("TestSkin", &skin);
    engine::GameObject::Create("Model", &skinInstance);
    engine::GameObject::Create("Dead", &skinInstance).SetActive(false);
    ballController_ = &ball_->AddComponent<gameplay::BallController>();
    ball_->AddComponent<gameplay::BallDeathCollider>();
  }

  void RecordRunEvents() {
    EventOwner owner = EventOwner::Plain(this, "test");
    bus_->AddListener<Events::Progression::Start>(owner, [this] { ++starts_; });
    bus_->AddListener<Events::Progression::Win>(owner, [this] { ++wins_; });
    bus_->AddListener<Events::Progression::Fail>(
        owner, [this](const Events::Progression::Fail& fail) { failPercents_.push_back(fail.progressPercent); });
    bus_->AddListener<Events::Progression::AddScore>(
        owner, [this](const Events::Progression::AddScore& score) { points_ += score.count; });
  }

  // Init as a scene start raises it, with a track of the given length.
  void InitLevel(float trackLength) {
    bus_->Call<Events::Core::Init>();
    // Set after Init has been raised, so this length stands over whatever the listeners of Init
    // put there.
    track_->currentLevelTrackLength = trackLength;
  }
  // Init, the start delay and a tap that starts the run.
  void StartRun(float trackLength = 100) {
    InitLevel(trackLength);
    // 40 frames of 1/60 s are about 0.67 s, which outlasts the start delay; a press after 10
    // frames is still ignored.
    RunFrames(40);
    Pointer(engine::InputEventType::MouseDown, {360, 300});
    Pointer(engine::InputEventType::MouseUp, {360, 300});
  }
  void Pointer(engine::InputEventType type, glm::vec2 position) {
    input_->Queue({type, 0, position});
    // One frame for each event, so a press and its release are never seen in the same frame.
    RunFrames(1);
  }
  float TimeScale() { return engine().clock().timeScale(); }
  float RealSeconds(float seconds) {
    // Adding 0.5 rounds to the nearest frame: 1.2 s is 72 frames even when the division lands just
    // below 72. The count ignores the time scale, so slow motion does not lengthen the wait.
    RunFrames(static_cast<int>(seconds / testing_support::FRAME_TIME + 0.5));
    return TimeScale();
  }

  engine::InputSystem* input_ = nullptr;
  EventManager* bus_ = nullptr;
  MessageManager* queries_ = nullptr;
  gameplay::GameManager* run_ = nullptr;
  engine::Camera* camera_ = nullptr;
  engine::Camera* backgroundCamera_ = nullptr;
  engine::Rigidbody* cameraBody_ = nullptr;
  gameplay::CameraController* cameraController_ = nullptr;
  engine::GameObject* environment_ = nullptr;
  gameplay::EnvironmentController* track_ = nullptr;
  engine::GameObject* ball_ = nullptr;
  engine::Rigidbody* ballBody_ = nullptr;
  // Tests that need another listener order destroy this component and add a new one; they must
  // store the new pointer here.
  gameplay::BallController* ballController_ = nullptr;
  int starts_ = 0;
  int wins_ = 0;
  int points_ = 0;
  std::vector<int32_t> failPercents_;
};
