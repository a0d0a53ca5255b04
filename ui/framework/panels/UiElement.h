#pragma once
// A panel: the base of every part of the interface that is shown and hidden as a unit. Its object
// carries a panel group (CanvasGroup), on which every fade acts. The panel manager tells a panel
// when it is shown or hidden, with or without a data object, and offers it the back key.
#include <any>

#include "engine/scene/Component.h"

namespace engine {
class CanvasGroup;
}

// The data object handed to a panel's show or hide; empty means "no data".
using UiData = std::any;

class UiElement : public engine::Component {
 public:
  virtual void OnShow() {}
  virtual void OnShow(const UiData& /*data*/) {}
  // Also called at every game-scene end while the panel is on the stack.
  virtual void OnHide() {}
  virtual void OnHide(const UiData& /*data*/) {}
  // True: the panel consumed the back key.
  virtual bool HandleBackButton() { return false; }
  // True makes a show (or hide) without data an error; the panel is still shown (or hidden).
  virtual bool OnShowRequiresData() { return false; }
  virtual bool OnHideRequiresData() { return false; }

  // The panel group on the panel's object, added when missing so every fade has one to act on.
  engine::CanvasGroup& group();

 protected:
  UiElement() = default;
};
