#pragma once
// Components named in scene data by the path of their object: "Fill Area/Fill" below the
// referring component's own object, or "/UICamera" from the root of its scene. Paths are read with
// the fields and resolved when the component is created, once the whole tree exists.

#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine::ObjectPath {

// `kind` names what is looked for in the error logged when nothing is found there.
template <class T>
void Resolve(Handle<T>& target, const std::string& path, const GameObject& from, std::string_view kind) {
  if (path.empty() || target) return;
  GameObject* object = nullptr;
  if (path.front() == '/')
    object = from.scene() ? from.scene()->Find(std::string_view(path).substr(1), true) : nullptr;
  else
    object = from.Find(path);
  T* found = object ? object->GetComponent<T>() : nullptr;
  if (!found) {
    Log::Error("No " + std::string(kind) + " at \"" + path + "\"", from.ToString());
    return;
  }
  target = found;
}

}  // namespace engine::ObjectPath
