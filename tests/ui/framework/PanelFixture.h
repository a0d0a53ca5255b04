#pragma once
// A panel manager at the root of the scene with its child "Canvas" (576 x 1280 on a screen of the
// same size, so canvas units are pixels), an event bus, tweens, an event system fed directly, and
// a linear elastic curve so that pop-in timelines can be read off exactly.
#include <memory>
#include <string>
#include <vector>

#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "engine/window/Screen.h"
#include "kernel/app/App.h"
#include "kernel/events/CoreEvents.h"
#include "kernel/events/EventManager.h"
#include "tests/support/EngineFixture.h"
#include "ui/framework/panels/UiManagerBase.h"

namespace testing_support {

// A panel that notes what it was told.
class TestPanel : public UiElement {
  COMPONENT_TYPE(TestPanel)
 public:
  std::vector<std::string> calls;
  bool requiresData = false;
  bool consumesBack = false;

  void OnShow() override { calls.push_back("show"); }
  void OnShow(const UiData&) override { calls.push_back("show(data)"); }
  void OnHide() override { calls.push_back("hide"); }
  void OnHide(const UiData&) override { calls.push_back("hide(data)"); }
  bool HandleBackButton() override {
    calls.push_back("back");
    return consumesBack;
  }
  bool OnShowRequiresData() override { return requiresData; }
  bool OnHideRequiresData() override { return requiresData; }
};

class OtherPanel final : public TestPanel {
  COMPONENT_TYPE(OtherPanel)
};

// The concrete manager of the tests: opens the base's own operations and one named operation.
class TestManager final : public UiManagerBase {
  COMPONENT_TYPE(TestManager)
 public:
  int countCalls = 0;
  std::vector<std::string> received;

  using UiManagerBase::Get;
  using UiManagerBase::Hide;
  using UiManagerBase::IsActive;
  using UiManagerBase::Show;

 protected:
  void Init() override {
    RegisterOperation("Count", [this](std::span<const UiData>) { ++countCalls; });
    RegisterOperation("ShowMessage", [this](std::span<const UiData> parameters) {
      for (const UiData& p : parameters) received.push_back(std::any_cast<std::string>(p));
    });
  }
};

class PanelFixture : public EngineFixture {
 protected:
  static constexpr float WIDTH = 576;
  static constexpr float HEIGHT = 1280;

  void SetUp() override {
    EngineFixture::SetUp();
    engine::Log::SetStderrEnabled(false);
    engine::Screen::SetSize(static_cast<int>(WIDTH), static_cast<int>(HEIGHT));
    engine::TweenManager::Install(engine());
    engine::UiSystem::Get().SetScreenSizeOverride(glm::vec2(WIDTH, HEIGHT));
    UseElasticCurve(engine::AnimationCurve({{0, 0, 1, 1}, {1, 1, 1, 1}}));
    events_ = &engine::GameObject::Create("EventManager").AddComponent<EventManager>();
    eventSystem_ = &engine::GameObject::Create("EventSystem").AddComponent<engine::EventSystem>();
    managerObject_ = &engine::GameObject::Create("UiManager");
    canvasObject_ = &engine::GameObject::Create("Canvas", managerObject_);
    canvas_ = &canvasObject_->AddComponent<engine::Canvas>();
    canvasObject_->AddComponent<engine::CanvasScaler>();
  }
  void TearDown() override {
    EngineFixture::TearDown();
    App::SetCurrentConfig(nullptr);
    engine::Screen::ResetToDefaults();
    engine::Log::SetStderrEnabled(true);
  }

 public:
  static void UseElasticCurve(engine::AnimationCurve curve) {
    auto config = std::make_shared<AppConfig>();
    config->elasticEase = std::move(curve);
    App::SetCurrentConfig(config);
  }

  // The manager is added last, so its first frame comes after the panels were made.
  TestManager& StartManager() {
    manager_ = &managerObject_->AddComponent<TestManager>();
    RunFrames(1);
    return *manager_;
  }
  void RaiseInit() { events_->Call<Events::Core::Init>(); }
  void RaiseEnd() { events_->Call<Events::Core::End>(); }

  template <class T = TestPanel>
  T& AddPanel(const std::string& name, engine::GameObject* parent = nullptr) {
    auto& object = engine::GameObject::Create(name, parent ? parent : canvasObject_);
    auto& rect = engine::RectTransform::Of(object);
    rect.StretchToParent();
    object.AddComponent<engine::CanvasGroup>();
    return object.AddComponent<T>();
  }

  // Runs frames of `seconds` each until `done` holds; returns the seconds it took, or -1.
  template <class Done>
  double SecondsUntil(Done done, double frameSeconds = 0.001, double limit = 5) {
    engine().clock().SetVirtualFrameTime(frameSeconds);
    for (double t = 0; t <= limit; t += frameSeconds) {
      if (done()) return t;
      RunFrames(1);
    }
    return -1;
  }

  engine::GameObject& canvasObject() { return *canvasObject_; }
  engine::Canvas& canvas() { return *canvas_; }
  engine::EventSystem& eventSystem() { return *eventSystem_; }
  EventManager& bus() { return *events_; }
  TestManager& manager() { return *manager_; }

 private:
  EventManager* events_ = nullptr;
  engine::EventSystem* eventSystem_ = nullptr;
  engine::GameObject* managerObject_ = nullptr;
  engine::GameObject* canvasObject_ = nullptr;
  engine::Canvas* canvas_ = nullptr;
  TestManager* manager_ = nullptr;
};

}  // namespace testing_support
