#pragma once
// The kept progression managers with a scene transition that has finished loading, the main
// camera with its background camera, and an interface root holding one coloured widget: what
// the world manager and the game palette read and paint. Game-scene restarts are counted.

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiComponents.h"
#include "engine/render/RenderComponents.h"
#include "kernel/scenes/SceneTransitionManager.h"
#include "tests/progression/ProgressionFixture.h"
#include "ui/framework/widgets/ColoredUiElement.h"

class LooksFixture : public ProgressionFixture {
 protected:
  void SetUp() override {
    ProgressionFixture::SetUp();
    engine::RegisterRenderComponents();
    engine::RegisterUiComponents();
    StartProcess();
    transitions_ = &kept_->AddComponent<SceneTransitionManager>();
    auto& cameraObject = engine::GameObject::Create("Main Camera");
    mainCamera_ = &cameraObject.AddComponent<engine::Camera>();
    mainCamera_->clearFlags = engine::CameraClearFlags::DepthOnly;
    backgroundCamera_ = &engine::GameObject::Create("BackgroundCamera", &cameraObject).AddComponent<engine::Camera>();
    auto& canvas = engine::GameObject::Create("Canvas");
    auto& widget = engine::GameObject::Create("Button", &canvas);
    widget.SetActive(false);  // inactive widgets are painted too
    widgetImage_ = &widget.AddComponent<engine::Image>();
    widget.AddComponent<ColoredUiElement>();
    RunFrames(1);
    transitions_->startupTransitionCompleted = true;
    events_->AddListener<Events::Core::End>(EventOwner::Plain(this, "looks"), [this] { ++restarts_; });
  }

  // What a scene start raises, Init last; not counted as a restart.
  void Init() {
    int restarts = restarts_;
    StartGameScene();
    events_->Call<Events::Core::Init>();
    restarts_ = restarts;
  }
  // A soft restart raises End, PreInit and Init within a few frames.
  void RunRestart() { RunFrames(5); }

  SceneTransitionManager* transitions_ = nullptr;
  engine::Camera* mainCamera_ = nullptr;
  engine::Camera* backgroundCamera_ = nullptr;
  engine::Image* widgetImage_ = nullptr;
  int restarts_ = 0;
};
