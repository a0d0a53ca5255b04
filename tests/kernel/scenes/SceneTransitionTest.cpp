/*
 * Drives the scene transition manager frame by frame through start-up and restarts, with a fake
 * overlay in place of the real one. The fixture builds a startup scene with the managers and the
 * overlay, and a scene builder that can make only the game scene. A recorder in that game scene
 * writes each End, PreInit and Init event into a shared journal, with its frame number and whether
 * the overlay was opaque. The tests run a fixed number of frames and then compare the journal, the
 * overlay and the manager's state.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "kernel/app/DoNotDestroyOnLoad.h"
#include "kernel/events/CoreEvents.h"
#include "kernel/events/EventManager.h"
#include "kernel/loading/ResourceManager.h"
#include "kernel/scenes/SceneTransitionManager.h"
#include "kernel/scenes/TransitionOverlay.h"
#include "tests/support/EngineFixture.h"

using engine::GameObject;

namespace {

// Stores what the transition sets in public fields, so a test can read them or, as one does with
// alpha, change them between frames. It starts opaque and enabled.
class FakeOverlay : public engine::Component, public TransitionOverlay {
  COMPONENT_TYPE(FakeOverlay)
 public:
  float Alpha() const override { return alpha; }
  void SetAlpha(float value) override { alpha = value; }
  void SetColor(const glm::vec4& value) override { colour = value; }
  void SetCanvasEnabled(bool enabled) override { canvasEnabled = enabled; }

  float alpha = 1;
  glm::vec4 colour{0};
  bool canvasEnabled = true;
};

// Global because the recorder is created by the scene builder, out of the tests' reach. It
// outlives each test, so SetUp has to clear it.
std::vector<std::string> journal;

// A game-scene component that notes each phase with its frame and the overlay's alpha then.
class PhaseRecorder : public engine::Component {
  COMPONENT_TYPE(PhaseRecorder)
 protected:
  void OnFirstFrame() override {
    // Makes one listener per phase. An entry looks like "End@95 opaque"; the tests cut it up by
    // position, so its layout must not change alone. The overlay is looked up at the time of the
    // event, and a missing one gives -1, which is noted as see-through.
    auto note = [this](const char* phase) {
      return [this, phase] {
        auto* overlay = engine::Engine::Get().scenes().Find("SceneTransitionOverlay");
        float alpha = overlay ? overlay->GetComponent<FakeOverlay>()->alpha : -1;
        journal.push_back(std::string(phase) + "@" + std::to_string(engine::Engine::Get().clock().frameCount()) +
                          (alpha == 1 ? " opaque" : " see-through"));
      };
    };
    EventManager::instance->AddListener<Events::Core::End>(this, note("End"));
    EventManager::instance->AddListener<Events::Core::PreInit>(this, note("PreInit"));
    EventManager::instance->AddListener<Events::Core::Init>(this, note("Init"));
  }
};

class Transitions : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    engine::Log::SetStderrEnabled(false);
    journal.clear();
    // Set before any transition can ask for a scene. Returning false marks the other names as not
    // built here.
    engine().scenes().SetBuilder([](engine::Scene&, const std::string& name) {
      if (name != "GameScene") return false;
      GameObject::Create("Environment").AddComponent<PhaseRecorder>();
      return true;
    });
    engine().scenes().CreateEmptyScene("StartupScene");
    auto& managers = GameObject::Create("Managers");
    managers.AddComponent<EventManager>();
    managers.AddComponent<ResourceManager>();
    transitions_ = &managers.AddComponent<SceneTransitionManager>();
    // The managers have to survive the change from the startup scene to the game scene, as does
    // the overlay below.
    managers.AddComponent<DoNotDestroyOnLoad>();
    // The overlay starts as a child of an object that is not itself kept, so the first test can
    // check that it was moved to the root.
    auto& other = GameObject::Create("Other");
    auto& overlayObject = GameObject::Create("SceneTransitionOverlay", &other);
    overlay_ = &overlayObject.AddComponent<FakeOverlay>();
    overlayObject.AddComponent<DoNotDestroyOnLoad>();
    // Gives the new components a first frame before a test uses them.
    RunFrames(1);
  }
  void TearDown() override {
    EngineFixture::TearDown();
    engine::Log::SetStderrEnabled(true);
  }
  long Frame() { return static_cast<long>(engine().clock().frameCount()); }
  // Brings a test to a running game: 120 frames are more than the start-up takes, and clearing the
  // journal leaves only the events of the restarts that follow.
  void StartGame() {
    transitions_->TransitionFromStartupSceneToGameScene();
    RunFrames(120);
    journal.clear();
  }

  SceneTransitionManager* transitions_ = nullptr;
  FakeOverlay* overlay_ = nullptr;
};

TEST_F(Transitions, StartUpRunsTheQueueLoadsTheGameSceneAndRaisesPreInitThenInit) {
  bool stepRan = false;
  // Queued before the transition starts, so that stepRan shows whether the transition worked
  // through the loading queue.
  ResourceManager::instance->AddToLoadingQueue([&] { stepRan = true; }, "Step", false);
  EXPECT_EQ(transitions_->GetCurrentScene(), SceneTransitionManager::Scene::STARTUP);
  EXPECT_EQ(overlay_->gameObject().parent(), nullptr);  // taken out of "Other"
  transitions_->TransitionFromStartupSceneToGameScene();
  RunFrames(10);
  EXPECT_TRUE(overlay_->alpha < 1);  // uncovering the loading screen
  EXPECT_EQ(transitions_->GetSceneLoadProgress(), 0.0f);
  RunFrames(110);
  EXPECT_TRUE(stepRan);
  EXPECT_EQ(engine().scenes().activeScene().name(), "GameScene");
  ASSERT_EQ(journal.size(), 2u);
  EXPECT_EQ(journal[0].substr(0, 8), "PreInit@");
  // "PreInit@" has 8 characters and "Init@" has 5, so this compares what follows: for "PreInit@57
  // opaque" and "Init@57 opaque", the text "57 opaque" on both sides.
  EXPECT_EQ(journal[0].substr(8), journal[1].substr(5));  // Init at the end of the same frame
  EXPECT_NE(journal[0].find("opaque"), std::string::npos);
  EXPECT_EQ(transitions_->GetSceneLoadProgress(), 1.0f);
  EXPECT_EQ(transitions_->GetCurrentScene(), SceneTransitionManager::Scene::GAME);
  EXPECT_EQ(transitions_->GetGameSceneLoadCount(), 1);
  EXPECT_EQ(overlay_->alpha, 0.0f);
  EXPECT_FALSE(overlay_->canvasEnabled);
  EXPECT_TRUE(SceneTransitionManager::instance);
}

TEST_F(Transitions, RestartRaisesEndPreInitAndInitBehindTheOverlayWithoutLoading) {
  StartGame();
  GameObject* environment = engine().scenes().Find("Environment");
  transitions_->RestartGameScene();
  RunFrames(40);
  ASSERT_EQ(journal.size(), 3u);
  // The number between "End@", 4 characters long, and the space. All three events must carry this
  // same frame.
  std::string frame = journal[0].substr(4, journal[0].find(' ') - 4);
  EXPECT_EQ(journal[0], "End@" + frame + " opaque");
  EXPECT_EQ(journal[1], "PreInit@" + frame + " opaque");
  EXPECT_EQ(journal[2], "Init@" + frame + " opaque");
  // The same object at the same address, so the scene was kept and not built again.
  EXPECT_EQ(engine().scenes().Find("Environment"), environment);
  EXPECT_EQ(overlay_->alpha, 0.0f);
}

TEST_F(Transitions, RestartFromAnOpaqueOverlayRaisesEndInTheNextFrame) {
  StartGame();
  // With the overlay already covering the screen there is no fade to wait for, so End is due one
  // frame after the request.
  overlay_->alpha = 1;
  long asked = Frame();
  transitions_->RestartGameScene();
  RunFrames(1);
  ASSERT_FALSE(journal.empty());
  EXPECT_EQ(journal[0], "End@" + std::to_string(asked + 1) + " opaque");
}

TEST_F(Transitions, ARestartThatCutsAnotherRaisesTheEventsOnce) {
  StartGame();
  transitions_->RestartGameScene();
  // Long enough to be in the middle of the fade and short enough that no event is due yet; the two
  // alpha checks confirm it.
  RunFrames(5);
  float alphaWhenCut = overlay_->alpha;
  EXPECT_GT(alphaWhenCut, 0.0f);
  EXPECT_LT(alphaWhenCut, 1.0f);
  transitions_->RestartGameScene();
  RunFrames(40);
  // One End, PreInit and Init; if the first restart had gone on as well, there would be 6 entries.
  EXPECT_EQ(journal.size(), 3u);
}

TEST_F(Transitions, GarbageIsCollectedAtEveryOtherRestart) {
  StartGame();
  float atLoad = transitions_->GetLastGarbageCollectionTime();
  std::vector<bool> collected;
  for (int restart = 0; restart < 4; ++restart) {
    float before = transitions_->GetLastGarbageCollectionTime();
    transitions_->RestartGameScene();
    RunFrames(40);
    // A changed time is the sign of a collection. The load in StartGame was the first scene start,
    // so the first entry here belongs to the second.
    collected.push_back(transitions_->GetLastGarbageCollectionTime() != before);
  }
  EXPECT_GT(atLoad, 0.0f);
  // The 2nd and 4th scene starts collect only after a minute without one; the 3rd and 5th always.
  EXPECT_EQ(collected, (std::vector<bool>{false, true, false, true}));
  // The count includes restarts: one load and four restarts.
  EXPECT_EQ(transitions_->GetGameSceneLoadCount(), 5);
}

// A restart asked at any frame of the start-up, as every restarting command asks it: the game
// scene is still reached and uncovered, and once the start-up has completed the restart runs.
class RestartDuringStartUp : public Transitions, public testing::WithParamInterface<int> {};

TEST_P(RestartDuringStartUp, StillReachesTheGameScene) {
  transitions_->TransitionFromStartupSceneToGameScene();
  // With parameter 0 the restart is asked before the transition has had a single frame.
  RunFrames(GetParam());
  // The manager decides whether a restart is possible at this frame; the test accepts either
  // answer but expects a different journal for each.
  bool allowed = SceneTransitionManager::CanRestartGameScene();
  if (allowed) transitions_->RestartGameScene();
  RunFrames(150);
  EXPECT_EQ(engine().scenes().activeScene().name(), "GameScene");
  EXPECT_TRUE(transitions_->startupTransitionCompleted);
  EXPECT_EQ(overlay_->alpha, 0.0f);
  ASSERT_FALSE(journal.empty());
  EXPECT_EQ(journal.back().substr(0, 5), "Init@");
  // The journal isn't cleared after the start-up here, as StartGame would do, so the start-up's
  // two events count too.
  EXPECT_EQ(journal.size(), allowed ? 5u : 2u);  // PreInit, Init, then End, PreInit, Init of the restart
}

// From the first frame to well after the start-up has completed (about 80 frames).
INSTANTIATE_TEST_SUITE_P(Transitions, RestartDuringStartUp, testing::Range(0, 110));

TEST_F(Transitions, SceneNamesMapBothWays) {
  using Scene = SceneTransitionManager::Scene;
  EXPECT_EQ(SceneTransitionManager::GetSceneName(Scene::STARTUP), "StartupScene");
  EXPECT_EQ(SceneTransitionManager::GetSceneName(Scene::GAME), "GameScene");
  EXPECT_EQ(SceneTransitionManager::GetSceneName(Scene::NONE), "None");
  // A value outside the enumeration gets a name of its own, different from that of NONE, while an
  // unknown name maps back to NONE.
  EXPECT_EQ(SceneTransitionManager::GetSceneName(static_cast<Scene>(7)), "undefined");
  EXPECT_EQ(SceneTransitionManager::GetSceneByName("GameScene"), Scene::GAME);
  EXPECT_EQ(SceneTransitionManager::GetSceneByName("Menu"), Scene::NONE);
}

}  // namespace
