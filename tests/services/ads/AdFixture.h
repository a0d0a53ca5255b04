/*
 * Builds the surroundings in which AdManager runs in tests and records what it sends to the panels
 * and to analytics. Start creates the managers and then runs the loading queue, and a test may
 * call the two halves itself to act in between. Time advances through frames, so a test moves it
 * on with RunSeconds and reads it with Now. The level and bonus queries are answered from fixture
 * fields, which a test can change at any moment.
 */
#pragma once
// The kept managers the scheduler works with, a scripted provider, a panel manager that records
// what it is asked, a recorder of design events and a real clock driven by fixed frames.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/host/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "kernel/app/App.h"
#include "kernel/console/DebugShortcuts.h"
#include "kernel/events/CoreEvents.h"
#include "kernel/events/EventManager.h"
#include "kernel/events/ProgressionEvents.h"
#include "kernel/events/ServiceEvents.h"
#include "kernel/loading/ResourceManager.h"
#include "kernel/messages/MessageManager.h"
#include "kernel/time/GameTime.h"
#include "services/ads/AdConfig.h"
#include "services/ads/AdManager.h"
#include "services/ads/AdZone.h"
#include "tests/services/ads/ScriptedAdProvider.h"
#include "tests/support/DesignEventService.h"
#include "tests/support/EngineFixture.h"
#include "ui/framework/panels/UiManagerBase.h"

// Stands in for the panels: each operation appends to calls in the order it was requested, so a
// test can check both which ones ran and their sequence.
class RecordingPanelManager : public UiManagerBase {
  COMPONENT_TYPE(RecordingPanelManager)

 public:
  std::vector<std::string> calls;

 protected:
  void Init() override {
    // The name is captured by value, since the loop variable is gone when the operation runs
    // later.
    for (const char* name : {"OnAdRequested", "OnAdRequestOver"})
      RegisterOperation(name, [this, name](std::span<const UiData>) { calls.push_back(name); });
    RegisterOperation("ShowMessage", [this](std::span<const UiData> parameters) {
      // The first parameter must be present and hold a std::string, because any_cast throws on
      // another type, a character pointer included.
      calls.push_back("ShowMessage " + std::any_cast<std::string>(parameters[0]));
    });
  }
};

class DesignEvents : public testing_support::DesignEventService {
 public:
  std::vector<std::string> ids;
  // Copies the identifier, as a string_view may not outlive the call, and drops the value.
  void SendDesignEvent(std::string_view id, float) override { ids.emplace_back(id); }
  size_t Count(const std::string& id) const {
    size_t count = 0;
    for (const auto& sent : ids) count += sent == id;
    return count;
  }
};

class AdFixture : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // The game time is static state that would otherwise carry over from the previous test.
    GameTime::ResetForTests();
    engine::AnalyticsService::SetCurrent(&analytics_);
  }
  void TearDown() override {
    // Analytics holds a pointer to a member of this fixture, so it is cleared here before that
    // member is destroyed, and the shared config is dropped so that the next test starts without
    // one.
    engine::AnalyticsService::SetCurrent(nullptr);
    App::SetCurrentConfig(nullptr);
    EngineFixture::TearDown();
  }

  // Stores a copy of its own, so the caller's config may be a temporary and later changes to it
  // have no effect.
  void UseConfig(const AppConfig& config) { App::SetCurrentConfig(std::make_shared<const AppConfig>(config)); }

  // The managers, then the loading queue run to its end.
  void Start() {
    CreateManagers();
    RunLoadingQueue();
  }
  void CreateManagers() {
    engine::GameObject& kept = engine::GameObject::Create("Managers");
    events_ = &kept.AddComponent<EventManager>();
    auto& messages = kept.AddComponent<MessageManager>();
    // Both answers capture the fixture and read the field at each question, so they follow a
    // change made after Start.
    messages.Listen("IsBonusLevel", [this] { return bonusLevel_; });
    messages.Listen("CommonLevel", [this] { return commonLevel_; });
    kept.AddComponent<ResourceManager>();
    kept.AddComponent<DebugShortcuts>();
    kept.AddComponent<GameTime>();
    provider_ = &kept.AddComponent<ScriptedAdProvider>();
    kept.AddComponent<AdConfig>();
    ads_ = &kept.AddComponent<AdManager>();
    engine::GameObject& panels = engine::GameObject::Create("UI");
    engine::GameObject::Create("Canvas", &panels).AddComponent<engine::Canvas>();
    panels_ = &panels.AddComponent<RecordingPanelManager>();
  }
  void RunLoadingQueue() {
    RunFrames(1);
    ResourceManager::instance->ProcessLoadingQueue();
    // At most 40 frames are run, so a load that gets stuck fails the check below instead of
    // looping forever.
    for (int frame = 0; frame < 40 && !ResourceManager::instance->IsLoadingDone(); ++frame) RunFrames(1);
    ASSERT_TRUE(ResourceManager::instance->IsLoadingDone());
  }

  // Adding 0.5 rounds to the nearest frame; a quotient just under 60 would otherwise be cut to 59.
  void RunSeconds(double seconds) { RunFrames(static_cast<int>(seconds / testing_support::FRAME_TIME + 0.5)); }
  static float Now() { return GameTime::RealTimeSinceStart(); }

  void GameSceneStart() { events_->Call<Events::Core::Init>(); }
  void LevelStart() { events_->Call<Events::Progression::Start>(); }

  using State = AdManager::RewardedAdZoneState::State;
  // Searches the zones by name. An unknown zone records a failure and still returns a state, so
  // the test continues but cannot pass.
  State ZoneState(const std::string& zone) const {
    for (const auto& [name, state] : ads_->rewardedAdZoneStates)
      if (name == zone) return state.state;
    ADD_FAILURE() << "no zone " << zone;
    return State::IDLE;
  }

  DesignEvents analytics_;
  // The pointers are null until CreateManagers has run, and the components they refer to belong to
  // their game objects, not to the fixture.
  EventManager* events_ = nullptr;
  ScriptedAdProvider* provider_ = nullptr;
  AdManager* ads_ = nullptr;
  RecordingPanelManager* panels_ = nullptr;
  bool bonusLevel_ = false;
  int32_t commonLevel_ = 1;
};
