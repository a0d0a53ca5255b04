// The start-up manager's own loading steps: tweens, the two shader warm-ups when there is something
// to warm up, and a garbage collection last.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/platform/DesktopKeyValueStore.h"
#include "engine/scene/GameObject.h"
#include "kernel/app/App.h"
#include "kernel/loading/ResourceManager.h"
#include "kernel/preferences/Preferences.h"
#include "kernel/startup/ShaderWarmUp.h"
#include "kernel/startup/StartupManager.h"
#include "tests/support/EngineFixture.h"

using engine::GameObject;
using Names = std::vector<std::string>;

namespace {

// One start-up configuration, with the step names it must queue, in order, and the number of
// warnings that running them must log.
struct StepsCase {
  const char* name;
  std::string shaderVariantCollection;
  Names additionalCollections;
  Names expectedSteps;
  size_t expectedWarnings;
};
void PrintTo(const StepsCase& c, std::ostream* os) { *os << c.name; }

class StartupSteps : public testing_support::EngineFixture, public ::testing::WithParamInterface<StepsCase> {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // The process id in the name keeps test runs going on at the same time from sharing one
    // preferences file.
    store_ = std::filesystem::temp_directory_path() / ("tumbleball-startup-" + std::to_string(::getpid()) + ".json");
    engine::KeyValueStore::SetCurrent(std::make_unique<engine::DesktopKeyValueStore>(store_));
    engine::Log::SetStderrEnabled(false);
  }
  void TearDown() override {
    engine::Log::SetStderrEnabled(true);
    // The config and the key-value store are process-wide, so both are cleared for later tests.
    // The store is detached before its file is deleted, so that file no longer belongs to the
    // current store.
    App::SetCurrentConfig(nullptr);
    engine::KeyValueStore::SetCurrent(nullptr);
    std::filesystem::remove(store_);
    EngineFixture::TearDown();
  }
  std::filesystem::path store_;
};

TEST_P(StartupSteps, QueuesItsStepsInOrderOnceThePreferencesExist) {
  AppConfig config;
  config.additionalShaderVariantCollections = GetParam().additionalCollections;
  // The config must be current before the manager's steps are queued, since the additional
  // collections come from it.
  App::SetCurrentConfig(std::make_shared<const AppConfig>(config));
  auto& managers = GameObject::Create("Managers");
  auto& loading = managers.AddComponent<ResourceManager>();
  // The field is set after the component is added but before a frame runs, so it is in place when
  // the steps are queued.
  managers.AddComponent<StartupManager>().shaderVariantCollection = GetParam().shaderVariantCollection;
  // Three frames pass without Preferences to show that the manager keeps checking instead of
  // queueing or giving up. Once Preferences is added, a single frame is enough to queue the steps.
  RunFrames(3);
  EXPECT_TRUE(loading.loadingNames().empty());  // still waiting for the preferences
  managers.AddComponent<Preferences>();
  RunFrames(1);
  EXPECT_TRUE(StartupManager::IsInitialized());
  EXPECT_EQ(loading.loadingNames(), GetParam().expectedSteps);

  // Headless there is no renderer: the warm-ups run and do nothing.
  loading.ProcessLoadingQueue();
  // The longest case has four steps. The first runs when processing starts and the others follow
  // at one every second frame, so ten frames are enough.
  RunFrames(10);
  EXPECT_TRUE(loading.IsLoadingDone());
  EXPECT_TRUE(log_.Texts(engine::LogLevel::Error).empty());
  // An unknown collection is a warning and not an error, so the loading queue still finishes.
  EXPECT_EQ(log_.Texts(engine::LogLevel::Warning).size(), GetParam().expectedWarnings);
}

// The two warm-ups are independent: either can appear without the other, and when both do, the
// default one comes first. Tweens stays first and garbage collection last. The expected warning
// comes from "Sky": the Both case lists "Renderer" as an additional collection as well and logs
// none.
INSTANTIATE_TEST_SUITE_P(
    Cases, StartupSteps,
    ::testing::Values(
        StepsCase{"NothingToWarmUp", "", {}, {"Tweens", "Garbage collection"}, 0},
        StepsCase{"DefaultCollectionOnly",
                  std::string(ShaderWarmUp::RENDERER_COLLECTION),
                  {},
                  {"Tweens", "Default Shader variants", "Garbage collection"},
                  0},
        StepsCase{"AdditionalCollectionsOnly",
                  "",
                  {"Renderer", "Sky"},
                  {"Tweens", "Additional Shader variants", "Garbage collection"},
                  1},
        StepsCase{"Both",
                  "Renderer",
                  {"Renderer"},
                  {"Tweens", "Default Shader variants", "Additional Shader variants", "Garbage collection"},
                  0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
