#pragma once
// The desktop's picture of a notification delivered while the game runs: a banner at the top of
// the screen over every panel, with the title, the text and the accent colour, for about four
// seconds of real time. It takes no input. Several deliveries at once show one after another.
//
// Children found by name: "Panel" (its group fades), "Panel/Accent", "Panel/Title", "Panel/Text".

#include <deque>
#include <string>

#include <glm/vec4.hpp>

#include "engine/scene/Component.h"

namespace engine {
class LocalNotifications;
}

class NotificationToast : public engine::Component {
  COMPONENT_TYPE(NotificationToast)

 public:
  static constexpr double SHOW_SECONDS = 4;
  static constexpr double FADE_SECONDS = 0.25;

  void Show(std::string title, std::string text, glm::vec4 color);
  bool IsShowing() const { return showing_; }
  const std::string& ShownTitle() const { return current_.title; }

 protected:
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnDestroy() override;

 private:
  struct Toast {
    std::string title;
    std::string text;
    glm::vec4 color{1.0f};
  };
  void Begin(Toast toast);
  void SetAlpha(float alpha);

  std::deque<Toast> waiting_;
  Toast current_;
  bool showing_ = false;
  double shownAt_ = 0;
  engine::LocalNotifications* service_ = nullptr;
  int listener_ = 0;
};
