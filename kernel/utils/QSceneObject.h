#pragma once
// Moves a scene object, and optionally all its children, to a named layer.

#include <string_view>

namespace engine {
class GameObject;
}

namespace Utils {

class QSceneObject {
 public:
  // Children are moved whether active or not. An unknown layer name is logged and changes nothing.
  static void SetLayer(engine::GameObject& target, std::string_view layerName, bool recursive);
};

}  // namespace Utils
