/*
 * Switches a button's child objects to match its level's state and runs the pulse around the
 * current one. Init compares the button's level with the player's, and may be called again on a
 * reused button: states are set both on and off, and old pulses are killed before a new one
 * starts. The circle's own scale and opacity are measured once, before the first pulse can change
 * them.
 */
#include "metagame/roadmap/RoadMapLevelButton.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"

namespace {

using engine::Ease;
using engine::GameObject;
using engine::Tween;

void ShowChild(const GameObject& parent, const char* name, bool shown) {
  if (GameObject* child = parent.Find(name)) child->SetActive(shown);
}

}  // namespace

void RoadMapLevelButton::Init(int32_t buttonNumber, int32_t levelNumber) {
  ShowStates(buttonNumber, levelNumber);
  number = buttonNumber;
  InitCircle(buttonNumber == levelNumber);
}

// With the player at level 12, button 11 shows as finished, 12 as current and 13 as locked.
// Without "Top" or "Bottom" the states stay as they were, yet Init still sets the number and the
// circle.
void RoadMapLevelButton::ShowStates(int32_t b, int32_t n) {
  GameObject* top = gameObject().Find("Top");
  GameObject* bottom = gameObject().Find("Bottom");
  if (!top || !bottom) {
    engine::Log::Error("A road-map button needs \"Top\" and \"Bottom\"", ToString());
    return;
  }
  ShowChild(*top, "Locked", b > n);
  ShowChild(*top, "Unlocked", b < n);
  ShowChild(*top, "Current", b == n);
  ShowChild(*bottom, "Finished", b < n);
  ShowChild(*bottom, "Unfinished", b > n);
  ShowChild(*bottom, "Current", b == n);
  GameObject* label = top->Find(b == n ? "Current/Text" : "Unlocked/Text");
  text = label ? label->GetComponentInChildren<engine::Text>(true) : nullptr;
  // A locked level's number is not written.
  if (text && b <= n) text->text = std::to_string(b);
}

engine::Text* RoadMapLevelButton::GetText() const { return text.Get(); }

engine::Transform* RoadMapLevelButton::GetCircle() const { return circle ? &circle->transform() : nullptr; }

void RoadMapLevelButton::InitCircle(bool current) {
  circle = gameObject().Find("Circle");
  if (!circle) return;
  engine::SpriteRenderer* sprite = circle->GetComponent<engine::SpriteRenderer>();
  // Both pulses loop forever, so a button reused for another level has to drop them here. The fade
  // is killed through the sprite, which is its tween target.
  Tween::KillAll(&circle->transform());
  if (sprite) Tween::KillAll(sprite);
  circle->SetActive(current);
  // -1 means not measured yet. Measuring again later would take a half-grown, half-faded circle
  // for the original.
  if (initialCircleScale == -1) {
    initialCircleScale = circle->transform().localScale().x;
    if (sprite) initialCircleAlpha = sprite->colour().a;
  }
  if (current) InitCircleAnimation();
}

void RoadMapLevelButton::InitCircleAnimation() {
  if (!circle) return;
  engine::Transform& shape = circle->transform();
  shape.SetLocalScale(glm::vec3(initialCircleScale));
  // A circle of scale 0.2 grows to 0.35 in half a second, then snaps back and starts over in step
  // with the fade.
  Tween::Scale(shape, CIRCLE_PULSE_SCALE * initialCircleScale, CIRCLE_PULSE_DURATION)
      .SetEase(Ease::OutQuad)
      .SetLoops(-1, engine::LoopType::Restart)
      .SetUpdate(engine::TimeMode::Unscaled);
  engine::SpriteRenderer* sprite = circle->GetComponent<engine::SpriteRenderer>();
  if (!sprite) return;
  // Each showing starts the fade from the circle's own opacity, not from where the last one stopped.
  glm::vec4 colour = sprite->colour();
  colour.a = initialCircleAlpha;
  sprite->SetColour(colour);
  engine::Handle<engine::SpriteRenderer> target(sprite);
  // The tween holds a handle instead of the raw sprite, so a step after the sprite is gone does
  // nothing.
  Tween::To<float>([target] { return target ? target->colour().a : 0.0f; },
                   [target](float alpha) {
                     if (!target) return;
                     glm::vec4 faded = target->colour();
                     faded.a = alpha;
                     target->SetColour(faded);
                   },
                   0.0f, CIRCLE_PULSE_DURATION)
      .SetTarget(sprite)
      .SetLink(engine::Handle<GameObject>(circle.Get()))
      .SetEase(Ease::InQuad)
      .SetLoops(-1, engine::LoopType::Restart)
      .SetUpdate(engine::TimeMode::Unscaled);
}
