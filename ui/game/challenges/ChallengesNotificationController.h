#pragma once
// The badge on the start menu's challenges button: it invites a player who has come far enough to
// try a challenge, and hides for good once one has been started.
#include <cstdint>

#include "engine/scene/Handle.h"
#include "engine/scene/Component.h"

namespace engine {
class CanvasGroup;
}
class AnimatedUiElement;

class ChallengesNotificationController final : public engine::Component {
  COMPONENT_TYPE(ChallengesNotificationController)
 public:
  static constexpr int32_t MIN_LEVEL = 20;

  engine::Handle<AnimatedUiElement> animatedElement;
  engine::Handle<engine::CanvasGroup> canvasGroup;
  bool showing = false;

  static bool ShouldShow();

 protected:
  void OnFirstFrame() override;
  void OnFrame() override;
};
