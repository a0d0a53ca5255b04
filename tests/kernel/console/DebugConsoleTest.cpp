/*
 * Takes the console from start-up to use: a loading step builds the log window from a template,
 * and command lines then reach their callbacks by name. The first fixture puts the loading queue
 * and the console on one kept object, and no window exists until RunLoadingQueue has run, so a
 * test that wants another template sets it before that call. The second fixture creates the window
 * component directly and checks what it does with submitted lines and log messages. Both turn
 * stderr logging off and on again around each test, because that switch is a static of the log.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Paths.h"
#include "engine/scene/GameObject.h"
#include "kernel/console/ConsoleComponents.h"
#include "kernel/console/ConsoleLogWindow.h"
#include "kernel/console/DebugConsole.h"
#include "kernel/events/CoreEvents.h"
#include "kernel/events/EventManager.h"
#include "kernel/loading/ResourceManager.h"
#include "kernel/scenes/SceneTransitionManager.h"
#include "tests/support/EngineFixture.h"

using engine::GameObject;
using engine::LogLevel;

namespace {

// The start-up layout: the loading queue and the console on kept manager objects, the game's prefab.
class DebugConsoleStartup : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    engine::Log::SetStderrEnabled(false);
    RegisterConsoleComponents();
    // Two levels are cut from TEST_DATA_DIR before the asset path is appended, so /a/tests/data
    // leads to /a/assets/data.
    engine::Paths::SetAssetDir(std::filesystem::path(TEST_DATA_DIR).parent_path().parent_path() / "assets/data");
    auto& managers = GameObject::Create("Managers");
    managers.KeepOnSceneLoad();
    managers.AddComponent<ResourceManager>();
    console_ = &managers.AddComponent<DebugConsole>();
    // Read when the loading step runs, not when the component is added, which is why a test can
    // still replace it before RunLoadingQueue.
    console_->consoleTemplate = "prefabs/Console.json";
  }
  void TearDown() override {
    engine::Log::SetStderrEnabled(true);
    EngineFixture::TearDown();
  }
  // A failing ASSERT here leaves only this helper; the calling test carries on with its next line.
  void RunLoadingQueue() {
    RunFrames(1);  // first frames queue the steps
    ResourceManager::instance->ProcessLoadingQueue();
    RunFrames(10);
    ASSERT_TRUE(ResourceManager::instance->IsLoadingDone());
  }
  DebugConsole* console_ = nullptr;
};

TEST_F(DebugConsoleStartup, TheLoadingStepMakesAClosedLogWindowNamedConsole) {
  RunLoadingQueue();
  GameObject* window = engine().scenes().Find("Console");
  ASSERT_NE(window, nullptr);
  // Being in the kept scene is what lets the window outlive scene loads.
  EXPECT_EQ(window->scene(), &engine().scenes().keptScene());
  ASSERT_EQ(ConsoleLogWindow::Current(), window->GetComponent<ConsoleLogWindow>());
  EXPECT_FALSE(DebugConsole::IsVisible());
  ConsoleLogWindow::Current()->Open();
  EXPECT_TRUE(DebugConsole::IsVisible());
  // Visibility must follow the window's lifetime: it was open when destroyed, yet the console has
  // to answer false afterwards.
  GameObject::DestroyImmediate(window);
  EXPECT_FALSE(DebugConsole::IsVisible());
}

TEST_F(DebugConsoleStartup, ABadTemplateLeavesNoWindowAndSaysSo) {
  console_->consoleTemplate = "prefabs/Missing.json";
  RunLoadingQueue();
  EXPECT_EQ(engine().scenes().Find("Console"), nullptr);
  EXPECT_FALSE(DebugConsole::IsVisible());
  EXPECT_TRUE(log_.Contains(LogLevel::Error,
                            "The console's log window could not be made from \"prefabs/Missing.json\""));
}

TEST_F(DebugConsoleStartup, ResetRestartsTheGameSceneOnlyOnceTheStartUpHasCompleted) {
  auto& kept = *engine().scenes().Find("Managers");
  auto& events = kept.AddComponent<EventManager>();
  auto& transitions = kept.AddComponent<SceneTransitionManager>();
  RunLoadingQueue();
  int ends = 0;
  events.AddListener<Events::Core::End>(&kept, [&] { ++ends; });

  // Finished load progress is not enough by itself. The first reset leaves ends at 0, and the
  // second, after startupTransitionCompleted is set, brings it to 1.
  transitions.sceneLoadProgress = 1;
  DebugConsole::Execute("reset");
  RunFrames(5);
  EXPECT_EQ(ends, 0);
  transitions.startupTransitionCompleted = true;
  DebugConsole::Execute("reset");
  RunFrames(5);
  EXPECT_EQ(ends, 1);
}

TEST_F(DebugConsoleStartup, ToggleUiRunsTheInterfaceToggleItWasHanded) {
  int toggles = 0;
  DebugConsole::SetInterfaceToggle([&] { ++toggles; });
  RunLoadingQueue();
  // The qualified and the bare name must reach the same command, so the two lines give two
  // toggles.
  DebugConsole::Execute("ui.toggleui");
  DebugConsole::Execute("toggleui");
  EXPECT_EQ(toggles, 2);
  // The empty function also replaces the lambda that refers to the local counter, which must not
  // be called once this test has returned.
  DebugConsole::SetInterfaceToggle({});
  DebugConsole::Execute("toggleui");
  EXPECT_EQ(toggles, 2) << "without a panel framework the command does nothing";
}

class ConsoleLogWindowTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    engine::Log::SetStderrEnabled(false);
    window_ = &GameObject::Create("Console").AddComponent<ConsoleLogWindow>();
  }
  void TearDown() override {
    engine::Log::SetStderrEnabled(true);
    EngineFixture::TearDown();
  }
  ConsoleLogWindow* window_ = nullptr;
};

TEST_F(ConsoleLogWindowTest, ASubmittedLineIsEchoedAndRunByTheConsole) {
  int count = 0;
  DebugConsole::AddCommand("count", "", [&](int by) { count += by; }, "windowtest");
  // Outer blanks are trimmed before the line is echoed and stored. The line of blanks that follows
  // leaves neither history nor entry, so the two entries are the echo and the console's own
  // message.
  window_->Submit("  windowtest.count 3 ");
  window_->Submit("   ");
  EXPECT_EQ(count, 3);
  EXPECT_EQ(window_->history(), (std::vector<std::string>{"windowtest.count 3"}));
  ASSERT_EQ(window_->entries().size(), 2u);
  EXPECT_EQ(window_->entries()[0].text, "> windowtest.count 3");
  EXPECT_EQ(window_->entries()[1].text, "Executing command: windowtest.count");
}

TEST_F(ConsoleLogWindowTest, KeepsOnlyTheLatestEntries) {
  // Numbering starts at 0, so five messages too many push out entries 0 to 4 and leave "entry 5"
  // in front.
  for (size_t i = 0; i < ConsoleLogWindow::MAX_ENTRIES + 5; ++i) engine::Log::Warning("entry " + std::to_string(i));
  ASSERT_EQ(window_->entries().size(), ConsoleLogWindow::MAX_ENTRIES);
  EXPECT_EQ(window_->entries().front().text, "entry 5");
  EXPECT_EQ(window_->entries().back().level, LogLevel::Warning);
}

}  // namespace
