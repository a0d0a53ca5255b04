#pragma once
// Finding and calling the handlers of interface events on scene objects.

#include "engine/scene/GameObject.h"

namespace engine::EventDispatch {

// The enabled components of `object` with handler H.
template <class H>
bool HasHandler(const GameObject& object) {
  for (const auto& c : object.components())
    if (dynamic_cast<H*>(c.get()) && c->isActiveAndEnabled()) return true;
  return false;
}

// The first object from `start` upward with an enabled handler H.
template <class H>
GameObject* FindHandler(GameObject* start) {
  for (GameObject* o = start; o; o = o->parent())
    if (HasHandler<H>(*o)) return o;
  return nullptr;
}

// Calls `call` on every enabled handler H of `object`; returns whether there was one.
template <class H, class Call>
bool Execute(GameObject* object, Call call) {
  if (!object) return false;
  bool handled = false;
  // Handlers may destroy components or the object itself while they run.
  std::vector<Handle<Component>> components;
  for (const auto& c : object->components()) components.push_back(c.get());
  for (const Handle<Component>& handle : components) {
    Component* c = handle.Get();
    if (!c) continue;
    if (auto* handler = dynamic_cast<H*>(c); handler && c->isActiveAndEnabled()) {
      call(*handler);
      handled = true;
    }
  }
  return handled;
}

}  // namespace engine::EventDispatch
