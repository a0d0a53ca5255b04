/*
 * Holds the switch's state in one flag and arranges the child objects to match it. Init runs once,
 * at the first frame or earlier if SetState is called sooner, and connects the button's click to
 * Toggle. SetState changes state and layout without animation; Toggle adds the pulse.
 */
#include "ui/framework/animation/ToggleButton.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/framework/animation/AnimatedUiElement.h"

namespace {
engine::RectTransform* RectOf(engine::GameObject* object) {
  return object ? &engine::RectTransform::Of(*object) : nullptr;
}

// Puts both anchors on one point and sets only the horizontal offset; the vertical position stays
// as it was.
void Place(engine::RectTransform* rect, glm::vec2 anchor, float x) {
  if (!rect) return;
  rect->SetAnchors(anchor, anchor);
  rect->anchoredPosition.x = x;
}
}  // namespace

void ToggleButton::OnFirstFrame() {
  if (!initialized) Init();
}

void ToggleButton::Init() {
  // Set before anything else, because SetState below calls Init while this is false and the two
  // would recurse without end.
  initialized = true;
  engine::GameObject& self = gameObject();
  button = self.GetComponent<engine::Button>();
  onBase = self.Find("On");
  offBase = self.Find("Off");
  toggle = RectOf(self.Find("Toggle"));
  text = RectOf(self.Find("Text"));
  // Missing children are only logged; the code that uses them checks each one.
  if (!onBase || !offBase || !toggle || !text)
    engine::Log::Error("A switch needs the children \"On\", \"Off\", \"Toggle\" and \"Text\"", ToString());
  // The switch starts as ON. If Init was entered from SetState(false), that outer call goes on
  // afterwards and applies false.
  SetState(true);
  engine::Handle<ToggleButton> handle(this);
  if (button)
    button->onClick.AddListener([handle] {
      if (handle) handle->Toggle();
    });
  else
    engine::Log::Error("A switch needs a button on its object", ToString());
}

void ToggleButton::SetState(bool state) {
  if (!initialized) Init();
  on = state;
  if (onBase) onBase->SetActive(on);
  if (offBase) offBase->SetActive(!on);
  // The knob sits 20 units inside the right edge for ON and the left edge for OFF, with the label
  // anchored to the opposite edge.
  Place(toggle.Get(), on ? glm::vec2(1, 0.5f) : glm::vec2(0, 0.5f), on ? -20.0f : 20.0f);
  Place(text.Get(), on ? glm::vec2(0, 0.5f) : glm::vec2(1, 0.5f), on ? 32.0f : -37.5f);
  if (text)
    if (auto* label = text->gameObject().GetComponent<engine::Text>()) label->text = on ? "ON" : "OFF";
}

void ToggleButton::Toggle() {
  SetState(!on);
  if (auto* animated = gameObject().GetComponent<AnimatedUiElement>()) animated->OnToggle();
}
