/*
 * Checks the loading bar's fill, colour and fade as the loading queue and scene loading advance.
 * The fixture builds the objects the bar works on, adds the bar last and runs one frame, so tests
 * begin with the bar already set up. Progress is driven from outside, by queue steps and by
 * writing sceneLoadProgress, and read back from the image and canvas group.
 */
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "kernel/app/App.h"
#include "kernel/loading/ResourceManager.h"
#include "kernel/scenes/SceneTransitionManager.h"
#include "kernel/startup/LoadingBar.h"
#include "kernel/startup/StartupManager.h"
#include "tests/support/EngineFixture.h"

using engine::GameObject;

namespace {

class LoadingScreen : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    auto& managers = GameObject::Create("Managers");
    queue_ = &managers.AddComponent<ResourceManager>();
    transitions_ = &managers.AddComponent<SceneTransitionManager>();
    auto& bar = GameObject::Create("LoadingBar");
    group_ = &bar.AddComponent<engine::CanvasGroup>();
    // The nesting matters: the fill sits under its own parent, and the glow is a child of the
    // fill, which decides which image gets coloured.
    auto& fillParent = GameObject::Create("FillParent", &bar);
    auto& fill = GameObject::Create("Fill", &fillParent);
    fill_ = &fill.AddComponent<engine::Image>();
    // A value other than zero shows that the bar itself empties the fill, which
    // StartsEmptyAndInvisible checks.
    fill_->fillAmount = 0.7f;
    glow_ = &GameObject::Create("Glow", &fill).AddComponent<engine::Image>();
    bar_ = &bar.AddComponent<LoadingBar>();
    engine::Log::SetStderrEnabled(false);  // the test scene has no overlay
    RunFrames(1);
    engine::Log::SetStderrEnabled(true);
  }

  ResourceManager* queue_ = nullptr;
  SceneTransitionManager* transitions_ = nullptr;
  engine::CanvasGroup* group_ = nullptr;
  engine::Image* fill_ = nullptr;
  engine::Image* glow_ = nullptr;
  LoadingBar* bar_ = nullptr;
};

TEST_F(LoadingScreen, StartsEmptyAndInvisibleInTheSignatureColour) {
  EXPECT_EQ(fill_->fillAmount, 0.0f);
  EXPECT_EQ(group_->alpha, 0.0f);  // the first frame leaves the alpha alone
  EXPECT_EQ(glow_->color, App::GetSignatureColor());
}

TEST_F(LoadingScreen, FillWithoutAChildTakesTheSignatureColourItself) {
  auto& bar = GameObject::Create("PlainBar");
  bar.AddComponent<engine::CanvasGroup>();
  auto& fill = GameObject::Create("Fill", &GameObject::Create("FillParent", &bar)).AddComponent<engine::Image>();
  bar.AddComponent<LoadingBar>();
  RunFrames(1);
  EXPECT_EQ(fill.color, App::GetSignatureColor());
  EXPECT_NE(fill_->color, App::GetSignatureColor());  // the child over a fill takes it instead
}

// The queue makes up 0.9 of the bar and the scene load the last 0.1. One step of four gives a
// target of 0.9 / 4 = 0.225, reached in two frames of 0.1125. With the queue done and the scene at
// 0 the fill rests at 0.9; scene progress 1 brings it to 1.0 two frames later.
TEST_F(LoadingScreen, FillCoversEachChangeOfProgressInTwoEqualFrames) {
  for (const char* name : {"A", "B", "C", "D"}) queue_->AddToLoadingQueue([] {}, name, false);
  queue_->ProcessLoadingQueue();  // one step of four runs at once
  RunFrames(1);
  EXPECT_FLOAT_EQ(fill_->fillAmount, 0.1125f);
  RunFrames(1);
  EXPECT_FLOAT_EQ(fill_->fillAmount, 0.225f);
  transitions_->sceneLoadProgress = 0;
  RunFrames(10);
  EXPECT_TRUE(queue_->IsLoadingDone());
  EXPECT_FLOAT_EQ(fill_->fillAmount, 0.9f);
  transitions_->sceneLoadProgress = 1;
  RunFrames(2);
  EXPECT_FLOAT_EQ(fill_->fillAmount, 1.0f);
}

// Nothing is queued, so the target is 0. A falling target is taken over in a single frame, unlike
// a rising one, which takes two.
TEST_F(LoadingScreen, FillDropsAtOnceWhenTheTargetFalls) {
  fill_->fillAmount = 0.5f;
  RunFrames(1);
  EXPECT_EQ(fill_->fillAmount, 0.0f);
}

TEST_F(LoadingScreen, FadesInOverFourTenthsOfASecond) {
  // Twelve frames at 60 per second are 0.2 seconds, half of the fade, hence 0.5. Thirty more go
  // past its end, and the alpha must stop at exactly 1.
  RunFrames(12);
  EXPECT_NEAR(group_->alpha, 0.5f, 1e-4f);
  RunFrames(30);
  EXPECT_EQ(group_->alpha, 1.0f);
}

TEST_F(LoadingScreen, StartupManagerWaitsForThePreferences) {
  // No Preferences component exists in this scene, so the manager must keep waiting and queue
  // nothing.
  GameObject::Create("Startup").AddComponent<StartupManager>();
  RunFrames(5);
  EXPECT_TRUE(queue_->loadingNames().empty());  // the class-wide flag may be set by an earlier test
}

}  // namespace
