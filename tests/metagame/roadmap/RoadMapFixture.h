/*
 * Builds a small running game around one road map and lets tests drive it from outside. SetUp
 * installs the engine services, registers component types, creates the managers and only then
 * instantiates the map, so that the map finds them in place. After that a test writes the level
 * fields or queues a pointer event, a frame runs, and the result is read from the map or from what
 * the listeners recorded. Several services are process-wide, so TearDown puts them back for the
 * next test.
 */
#pragma once
// The road map as the game scene lays it out (its prefab, the shipped worlds and segment
// template) over a 9:16 screen, with the bus, the queries of the level (answered from fields the
// test sets), game time, the pointer fed frame by frame, and a panel manager that counts
// "OnRoadMapHide". Sounds and occlusion events are recorded.

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Paths.h"
#include "engine/data/Prefab.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderComponents.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiComponents.h"
#include "engine/window/Screen.h"
#include "gameplay/worlds/RoadMapManager.h"
#include "kernel/app/App.h"
#include "kernel/events/CoreEvents.h"
#include "kernel/events/EventManager.h"
#include "kernel/events/UiEvents.h"
#include "kernel/input/Input.h"
#include "kernel/messages/MessageManager.h"
#include "kernel/pool/ReusableObject.h"
#include "kernel/random/QRandom.h"
#include "kernel/time/GameTime.h"
#include "metagame/roadmap/RoadMap.h"
#include "metagame/roadmap/RoadMapChunk.h"
#include "metagame/roadmap/RoadMapComponents.h"
#include "metagame/roadmap/RoadMapLevelButton.h"
#include "tests/support/EngineFixture.h"
#include "ui/framework/panels/UiManagerBase.h"
#include "ui/game/common/MenuServices.h"

class RoadMapHideCounter final : public UiManagerBase {
  COMPONENT_TYPE(RoadMapHideCounter)
 public:
  int hides = 0;

 protected:
  void Init() override {
    // The operation is found by its name, so this string has to match the one sent when the map
    // closes; the arguments are ignored.
    RegisterOperation("OnRoadMapHide", [this](std::span<const UiData>) { ++hides; });
  }
};

class RoadMapFixture : public testing_support::EngineFixture {
 protected:
  static constexpr int WIDTH = 720;
  static constexpr int HEIGHT = 1280;

  void SetUp() override {
    EngineFixture::SetUp();
    engine::Log::SetStderrEnabled(false);
    GameTime::ResetForTests();
    // A fixed seed makes what is drawn from QRandom the same in every run, so the bounds checked
    // in the tests do not fail by chance.
    Utils::QRandom::SetSeed(29);
    Input::SetDevelopmentBuild(true);
    engine::Screen::SetSize(WIDTH, HEIGHT);
    // Two steps up from the test data folder, then into assets/data: /repo/tests/data leads to
    // /repo/assets/data.
    engine::Paths::SetAssetDir(std::filesystem::path(TEST_DATA_DIR).parent_path().parent_path() / "assets/data");
    engine::PhysicsWorld::Install(engine(), engine::PhysicsSettings::Load());  // names the layers
    engine::TweenManager::Install(engine());
    input_ = &engine::InputSystem::Install(engine());
    engine::RegisterRenderComponents();
    engine::RegisterUiComponents();
    ReusableObject::RegisterType<ReusableObject>();
    RegisterRoadMapComponents();
    SetAds(false);

    auto& managers = engine::GameObject::Create("Managers");
    bus_ = &managers.AddComponent<EventManager>();
    queries_ = &managers.AddComponent<MessageManager>();
    managers.AddComponent<GameTime>();
    managers.AddComponent<Input>();
    // The answers read the fields at the moment of the question, so StartLevel can change them
    // without listening again.
    queries_->Listen("CommonLevel", [this] { return level_; });
    queries_->Listen("IsBonusLevel", [this] { return bonus_; });
    queries_->Listen("IsChallengeLevel", [this] { return challenge_; });
    worlds_ = &engine::GameObject::Create("RoadMapManager").AddComponent<gameplay::RoadMapManager>();
    auto& ui = engine::GameObject::Create("UiManager");
    engine::GameObject::Create("Canvas", &ui).AddComponent<engine::Canvas>();
    ui_ = &ui.AddComponent<RoadMapHideCounter>();
    // The callback holds a pointer to this fixture, which is why TearDown resets the services
    // before the fixture is gone.
    MenuServices::Get().playSound = [this](std::string_view, std::string_view name, float) {
      sounds_.emplace_back(name);
    };
    EventOwner owner = EventOwner::Plain(this, "test");
    bus_->AddListener<Events::UI::WorldOccluded>(owner, [this] { occlusions_.push_back("occluded"); });
    bus_->AddListener<Events::UI::WorldNoLongerOccluded>(owner, [this] { occlusions_.push_back("clear"); });
    RunFrames(1);  // the worlds load and prewarm their pools
    map_ = engine::Prefab::Load("prefabs/roadmap/RoadMap.json")->Instantiate();
    roadMap_ = map_->GetComponent<RoadMap>();
  }
  void TearDown() override {
    EngineFixture::TearDown();
    MenuServices::Reset();
    App::SetCurrentConfig(nullptr);
    GameTime::ResetForTests();
    engine::Screen::SetSize(engine::Screen::DEFAULT_WIDTH, engine::Screen::DEFAULT_HEIGHT);
    engine::Log::SetStderrEnabled(true);
  }

  static void SetAds(bool on) {
    // A new config replaces the current one, so call this before the level start or the focus that
    // should take it into account.
    auto config = std::make_shared<AppConfig>();
    config->ads = on;
    App::SetCurrentConfig(config);
  }
  // A level starts: its Init, then one frame (the map's first frame runs its own first showing).
  void StartLevel(int32_t level, bool bonus = false, bool challenge = false) {
    // The fields are written before Init goes out, so that whoever asks for the level while
    // handling it gets the new one.
    level_ = level;
    bonus_ = bonus;
    challenge_ = challenge;
    bus_->Call<Events::Core::Init>();
    RunFrames(1);
  }
  void Pointer(engine::InputEventType type, glm::vec2 position) {
    // Each event gets a frame of its own, so a press and its release are not merged and a move's
    // distance belongs to one frame.
    input_->Queue({type, 0, position});
    RunFrames(1);
  }
  void Tap(glm::vec2 position) {
    Pointer(engine::InputEventType::MouseDown, position);
    Pointer(engine::InputEventType::MouseUp, position);
  }
  engine::Camera& Camera() const { return *roadMap_->GetCamera(); }
  glm::vec2 ScreenPointOf(const engine::GameObject& object) const {
    return glm::vec2(Camera().WorldToScreenPoint(object.transform().position()));
  }
  engine::GameObject* Button(int32_t level) const {
    // Levels count from 1 and chunks from 0: level 10 gives 9 / 10 = 0 and level 11 gives 10 / 10
    // = 1. A level whose chunk is not streamed in gives null.
    RoadMapChunk* chunk = roadMap_->GetChunk((level - 1) / 10);
    return chunk ? chunk->GetButton(level) : nullptr;
  }
  std::vector<int32_t> ChunkIndexes() const {
    std::vector<int32_t> indexes;
    // The map's own order is kept, so tests can check the order as well as the content.
    for (const auto& chunk : roadMap_->GetChunks()) indexes.push_back(chunk->GetIndex());
    return indexes;
  }

  engine::InputSystem* input_ = nullptr;
  EventManager* bus_ = nullptr;
  MessageManager* queries_ = nullptr;
  gameplay::RoadMapManager* worlds_ = nullptr;
  RoadMapHideCounter* ui_ = nullptr;
  engine::GameObject* map_ = nullptr;
  RoadMap* roadMap_ = nullptr;
  int32_t level_ = 1;
  bool bonus_ = false;
  bool challenge_ = false;
  std::vector<std::string> sounds_;
  std::vector<std::string> occlusions_;
};
