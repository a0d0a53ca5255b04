/*
 * Image and text are looked up on this object at each call, and a missing one is skipped.
 */
#include "ui/framework/widgets/ColoredUiElement.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void ColoredUiElement::SetColor(const glm::vec4& color) {
  if (auto* image = gameObject().GetComponent<engine::Image>()) image->color = color;
  if (auto* label = gameObject().GetComponent<engine::Text>()) label->color = color;
}
