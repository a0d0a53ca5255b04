#pragma once
// Drives the widget gallery scene (`--gallery Gallery`): fades its panel in with the pop-in of
// every widget, colours the coloured elements and replays the pop-out and pop-in every few
// seconds, so a person can look at each widget move.
#include "engine/scene/Component.h"

class WidgetGallery final : public engine::Component {
  COMPONENT_TYPE(WidgetGallery)
 public:
  static constexpr float REPLAY_INTERVAL = 6;

 protected:
  void OnFirstFrame() override;

 private:
  engine::Routine Replay();
};
