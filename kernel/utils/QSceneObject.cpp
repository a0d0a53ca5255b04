/*
 * Looks the layer name up once and then writes the resulting index down the object tree. An
 * unknown name is therefore caught before the first object is touched.
 */
#include "kernel/utils/QSceneObject.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"

namespace Utils {

namespace {
void SetLayerOf(engine::GameObject& target, int layer, bool recursive) {
  target.SetLayer(layer);
  if (!recursive) return;
  // Passing true on carries the layer to every depth.
  for (const auto& child : target.children()) SetLayerOf(*child, layer, true);
}
}  // namespace

void QSceneObject::SetLayer(engine::GameObject& target, std::string_view layerName, bool recursive) {
  std::optional<int> layer = engine::Layers::Find(layerName);
  if (!layer) {
    engine::Log::Error("There is no layer named \"" + std::string(layerName) + "\"", target.ToString());
    return;
  }
  SetLayerOf(target, *layer, recursive);
}

}  // namespace Utils
