/*
 * Looks the canvas up by name on every call, so no pointer is kept across scene changes; without a
 * canvas nothing is painted.
 */
#include "gameplay/worlds/InterfaceColour.h"

#include "engine/host/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "ui/framework/widgets/ColoredUiElement.h"

namespace gameplay {

void PaintInterfaceColour(const glm::vec4& colour) {
  engine::GameObject* canvas = engine::Engine::Get().scenes().Find("Canvas");
  if (!canvas) return;
  for (ColoredUiElement* element : canvas->GetComponentsInChildren<ColoredUiElement>(true)) element->SetColor(colour);
}

}  // namespace gameplay
