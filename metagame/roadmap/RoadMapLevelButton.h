#pragma once
// One level on the road map: locked, finished or current, with its number written on the
// finished and current ones and a pulsing circle around the current one.
//
// Layout (children by name): "Top" with "Locked", "Unlocked" and "Current" (the last two each
// with a world-space "Text"); "Bottom" with "Finished", "Unfinished" and "Current"; "Circle", a
// sprite.

#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class GameObject;
class SpriteRenderer;
class Text;
class Transform;
}  // namespace engine

class RoadMapLevelButton final : public engine::Component {
  COMPONENT_TYPE(RoadMapLevelButton)

 public:
  static constexpr float CIRCLE_PULSE_SCALE = 1.75f;
  static constexpr float CIRCLE_PULSE_DURATION = 0.5f;

  // Shows level `buttonNumber` as the player stands at `levelNumber`.
  void Init(int32_t buttonNumber, int32_t levelNumber);
  int32_t GetNumber() const { return number; }
  // Restarts the current level's pulse from the circle's own scale and opacity.
  void InitCircleAnimation();

  // What the button shows, for the road map's own checks.
  engine::Text* GetText() const;
  engine::Transform* GetCircle() const;

 private:
  void ShowStates(int32_t buttonNumber, int32_t levelNumber);
  void InitCircle(bool current);

  int32_t number = 0;
  engine::Handle<engine::Text> text;
  engine::Handle<engine::GameObject> circle;
  // The circle's own look, measured once: a reused button pulses from it again.
  float initialCircleScale = -1;
  float initialCircleAlpha = 1;
};
