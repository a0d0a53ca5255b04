#pragma once
// The full-screen panel the desktop stand-in shows an ad on: a kept canvas over every other one
// with the kind of ad, its placement, a countdown in real time and a close button (there from the
// start when the ad may be closed early, else once the countdown ends). While a panel is open
// nothing under it gets pointer or back-key input. Without a window the panel closes by itself
// when the countdown ends.

#include <functional>
#include <string>

#include "engine/scene/Component.h"

namespace engine {

class Button;
class Text;

class DesktopAdPanel final : public Component {
  COMPONENT_TYPE(DesktopAdPanel)

 public:
  static constexpr int SORTING_ORDER = 32000;

  struct Content {
    std::string kind;
    std::string placement;
    double seconds = 0;
    bool closableEarly = false;
  };
  struct Events {
    std::function<void()> onCountdownEnd;
    std::function<void()> onClosed;
  };

  static Handle<DesktopAdPanel> Open(Content content, Events events);

  // What the close button does.
  void Close();
  double Remaining() const;
  bool IsCloseShown() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;

 private:
  void Build();
  void EndCountdown();

  Content content_;
  Events events_;
  double endTime_ = 0;
  bool countdownEnded_ = false;
  bool closed_ = false;
  bool holdingInput_ = false;
  Handle<Text> countdown_;
  Handle<GameObject> closeButton_;
};

}  // namespace engine
