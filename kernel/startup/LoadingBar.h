#pragma once
// The loading screen's progress bar: fills with the loading queue (nine tenths) and the game
// scene's load (one tenth), covering each change in as many frames as the queue waits between
// steps, and fades in over 0.4 s.

#include "engine/scene/Component.h"

namespace engine {
class CanvasGroup;
class Image;
}  // namespace engine

class LoadingBar : public engine::Component {
  COMPONENT_TYPE(LoadingBar)

 public:
  static constexpr float QUEUE_SHARE = 0.9f;
  static constexpr float SCENE_LOAD_SHARE = 0.1f;
  static constexpr float FADE_IN_SPEED = 2.5f;  // alpha per second

  float FillAmount() const;

 protected:
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  void UpdateFill();
  void UpdateAlpha();

  engine::Handle<engine::CanvasGroup> canvasGroup_;
  engine::Handle<engine::Image> fill_;
  bool firstUpdate_ = true;
  float targetProgress_ = 0;
  float progressChangeStep_ = 0;
};
