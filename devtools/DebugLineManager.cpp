/*
 * Supplies the line half of the shared hand-out: publishing the manager as `instance` and building
 * a bare line for want of a template.
 */
#include "devtools/DebugLineManager.h"

#include "kernel/app/Singleton.h"

namespace QInternal {

engine::Handle<DebugLineManager> DebugLineManager::instance;

void DebugLineManager::OnFirstFrame() { Singleton::SetInstance(this, instance); }

engine::LineRenderer& DebugLineManager::MakePlain(engine::GameObject& parent) {
  return engine::GameObject::Create("DebugLine", &parent).AddComponent<engine::LineRenderer>();
}

}  // namespace QInternal
