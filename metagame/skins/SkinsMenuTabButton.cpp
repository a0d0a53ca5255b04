/*
 * Sets up a pack's tab from the colours authored in the scene and fades it between its two looks.
 * OnCreate finds the child graphics, reads their colours and paints the starting state, so it has
 * to run before the other methods. A click goes to the pages manager with the pack id and changes
 * no colour here; the look follows through UpdateState, which starts the fades only when the state
 * differs.
 */
#include "metagame/skins/SkinsMenuTabButton.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "metagame/skins/SkinsMenuPagesManager.h"

void SkinsMenuTabButton::OnCreate(const std::string& pack, int32_t packIndex) {
  packId = pack;
  index = packIndex;
  engine::GameObject* base = gameObject().Find("Base");
  engine::GameObject* strokeObject = gameObject().Find("Stroke");
  engine::GameObject* label = base ? base->Find("Text") : nullptr;
  image = base ? base->GetComponent<engine::Image>() : nullptr;
  stroke = strokeObject ? strokeObject->GetComponent<engine::Image>() : nullptr;
  text = label ? label->GetComponent<engine::Text>() : nullptr;
  // The authored colours are read before the lines below overwrite them.
  if (image) activeColor = image->color;
  if (text) inactiveColor = text->color;
  if (stroke) activeStrokeColor = stroke->color;
  // Only the tab at index 0 starts in the active look. The active flag stays false even there, so
  // its first UpdateState(true) still runs a fade.
  bool first = index == 0;
  if (image) image->color = first ? activeColor : inactiveColor;
  if (stroke) stroke->color = first ? activeStrokeColor : inactiveStrokeColor;
  if (text) {
    text->color = first ? inactiveColor : activeColor;
    text->text = packId;
  }
  engine::Handle<SkinsMenuTabButton> self(this);
  if (auto* button = gameObject().GetComponent<engine::Button>()) button->onClick.AddListener([self] {
    if (self) self->OnClick();
  });
}

void SkinsMenuTabButton::OnClick() {
  if (SkinsMenuPagesManager* pages = SkinsMenuPagesManager::instance.Get()) pages->OnTabClicked(packId);
}

// The getter and setter check a handle on each call, as the graphic may be destroyed during the
// fade; the link ties the tween to its object.
engine::Tween SkinsMenuTabButton::FadeTo(engine::Graphic& graphic, glm::vec4 colour) {
  engine::Handle<engine::Graphic> target(&graphic);
  return engine::Tween::To<glm::vec4>([target] { return target ? target->color : glm::vec4(0); },
                                      [target](glm::vec4 value) {
                                        if (target) target->color = value;
                                      },
                                      colour, COLOR_FADE_DURATION)
      .SetEase(engine::Ease::Linear)
      .SetTarget(&graphic)
      .SetLink(&graphic.gameObject());
}

void SkinsMenuTabButton::UpdateColor(bool isActive) {
  // Running fades are stopped first, otherwise an old and a new tween would write the same colour
  // on a quick switch.
  for (engine::Tween* tween : {&colorTweener, &strokeTweener, &textColorTweener}) tween->Kill();
  if (image) colorTweener = FadeTo(*image, isActive ? activeColor : inactiveColor);
  if (stroke) strokeTweener = FadeTo(*stroke, isActive ? activeStrokeColor : inactiveStrokeColor);
  if (text) textColorTweener = FadeTo(*text, isActive ? inactiveColor : activeColor);
}

void SkinsMenuTabButton::UpdateState(bool isActive) {
  if (active == isActive) return;
  active = isActive;
  UpdateColor(isActive);
}
