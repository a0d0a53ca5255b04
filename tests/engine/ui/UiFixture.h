#pragma once
// An engine with one screen-space canvas (reference 576 x 1280 matched by height) on a screen of
// the same size, so canvas units are pixels, and an event system fed directly by the tests.

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "tests/support/EngineFixture.h"

namespace testing_support {

class UiFixture : public EngineFixture {
 protected:
  static constexpr float WIDTH = 576;
  static constexpr float HEIGHT = 1280;

  void SetUp() override {
    EngineFixture::SetUp();
    engine::UiSystem::Get().SetScreenSizeOverride(glm::vec2(WIDTH, HEIGHT));
    canvasObject_ = &engine::GameObject::Create("Canvas");
    canvas_ = &canvasObject_->AddComponent<engine::Canvas>();
    canvasObject_->AddComponent<engine::CanvasScaler>();
    events_ = &engine::GameObject::Create("EventSystem").AddComponent<engine::EventSystem>();
  }

 public:
  engine::GameObject& canvasObject() { return *canvasObject_; }
  engine::Canvas& canvas() { return *canvas_; }
  engine::EventSystem& events() { return *events_; }

  // A rect with anchors at one point of its parent, placed by its centre from that point.
  static engine::GameObject& AddRect(engine::GameObject& parent, const std::string& name, glm::vec2 anchor,
                                     glm::vec2 position, glm::vec2 size) {
    auto& object = engine::GameObject::Create(name, &parent);
    auto& rt = engine::RectTransform::Of(object);
    rt.anchorMin = rt.anchorMax = anchor;
    rt.anchoredPosition = position;
    rt.sizeDelta = size;
    return object;
  }
  // A plain image filling a rect given by its lower-left corner in a parent anchored at its lower left.
  static engine::Image& AddBox(engine::GameObject& parent, const std::string& name, glm::vec2 lowerLeft, glm::vec2 size) {
    auto& object = AddRect(parent, name, {0, 0}, lowerLeft + size / 2.0f, size);
    return object.AddComponent<engine::Image>();
  }

  void Press(glm::vec2 p, int id = engine::MOUSE_POINTER_ID) { events_->Feed({id, p, true, false}); }
  void MoveTo(glm::vec2 p, int id = engine::MOUSE_POINTER_ID) { events_->Feed({id, p, false, false}); }
  void Release(glm::vec2 p, int id = engine::MOUSE_POINTER_ID) { events_->Feed({id, p, false, true}); }
  void Click(glm::vec2 p) {
    Press(p);
    Release(p);
    RunFrames(1);
  }

 private:
  engine::GameObject* canvasObject_ = nullptr;
  engine::Canvas* canvas_ = nullptr;
  engine::EventSystem* events_ = nullptr;
};

}  // namespace testing_support
