/*
 * Looks the object up by name on each call and caches nothing; without an engine it returns null
 * before asking for scenes.
 */
#include "gameplay/track/EnvironmentObject.h"

#include "engine/host/Engine.h"
#include "engine/scene/SceneManager.h"

namespace gameplay {

engine::GameObject* FindEnvironmentObject() {
  if (!engine::Engine::Exists()) return nullptr;
  return engine::Engine::Get().scenes().Find("Environment");
}

}  // namespace gameplay
