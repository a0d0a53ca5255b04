/*
 * Publishes the text manager on its first frame and builds the plain world-space text that HandOut
 * falls back on.
 */
#include "devtools/DebugTextManager.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "kernel/app/Singleton.h"

namespace QInternal {

engine::Handle<DebugTextManager> DebugTextManager::instance;

void DebugTextManager::OnFirstFrame() { Singleton::SetInstance(this, instance); }

engine::Text& DebugTextManager::MakePlain(engine::GameObject& parent) {
  auto& object = engine::GameObject::Create("DebugText", &parent);
  object.transform().SetLocalScale(glm::vec3(0.01f));  // 100 canvas units per metre
  object.AddComponent<engine::Canvas>().renderMode = engine::CanvasRenderMode::WorldSpace;
  // Under an unscaled parent, 200 x 50 units at 0.01 come out as 2 x 0.5 m; scale and size
  // therefore change together.
  engine::RectTransform::Of(object).sizeDelta = {200, 50};
  auto& text = object.AddComponent<engine::Text>();
  text.fontSize = 24;
  return text;
}

}  // namespace QInternal
