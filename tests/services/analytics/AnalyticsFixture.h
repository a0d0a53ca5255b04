/*
 * Builds the managers that analytics needs, runs the loading queue until it is done, and lets
 * tests read the resulting records field by field. SetUp installs a factory whose sink writes to
 * lines_, and Field parses those same lines. A test sets the build and device flags before calling
 * Start, because they decide whether a service is started during loading.
 */
#pragma once
// The analytics component with the bus and loading queue, its records kept in memory, and a level
// id the test sets.

#include <nlohmann/json.hpp>

#include "engine/scene/GameObject.h"
#include "kernel/events/EventManager.h"
#include "kernel/events/ProgressionEvents.h"
#include "kernel/input/Input.h"
#include "kernel/loading/ResourceManager.h"
#include "services/analytics/Analytics.h"
#include "services/analytics/AnalyticsExtensionsBase.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/MemoryAnalyticsSink.h"

class SetLevelId : public AnalyticsExtensionsBase {
  COMPONENT_TYPE(SetLevelId)

 public:
  std::string id = "Level_0001";
  std::string GetCurrentLevelId() const override { return id; }
};

class AnalyticsFixture : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // The lambda holds its own shared pointer to the list, so the sink and the fixture use the
    // same lines whichever of them goes first.
    Analytics::SetSinkFactory([lines = lines_] { return std::make_unique<testing_support::MemoryAnalyticsSink>(lines); });
  }
  void TearDown() override {
    // The factory and both flags are static, so they are put back for the tests that follow.
    Analytics::SetSinkFactory(nullptr);
    Analytics::SetRunningOnDevice(false);
    Input::SetDevelopmentBuild(true);
    EngineFixture::TearDown();
  }

  void Start() {
    kept_ = &engine::GameObject::Create("Managers");
    events_ = &kept_->AddComponent<EventManager>();
    kept_->AddComponent<ResourceManager>();
    levelId_ = &kept_->AddComponent<SetLevelId>();
    kept_->AddComponent<Analytics>();
    RunFrames(1);
    ResourceManager::instance->ProcessLoadingQueue();
    // Waits at most 40 frames, so a loading step that never ends fails the assertion below instead
    // of hanging the test.
    for (int frame = 0; frame < 40 && !ResourceManager::instance->IsLoadingDone(); ++frame) RunFrames(1);
    ASSERT_TRUE(ResourceManager::instance->IsLoadingDone());
  }

  // Every record of one kind, as "<field>" of each.
  std::vector<std::string> Field(const std::string& kind, const std::string& field) const {
    std::vector<std::string> values;
    for (const auto& line : *lines_) {
      auto record = nlohmann::json::parse(line);
      if (record["kind"] == kind) values.push_back(record[field].get<std::string>());
    }
    return values;
  }

  std::shared_ptr<std::vector<std::string>> lines_ = std::make_shared<std::vector<std::string>>();
  engine::GameObject* kept_ = nullptr;
  EventManager* events_ = nullptr;
  SetLevelId* levelId_ = nullptr;
};
