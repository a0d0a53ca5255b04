#pragma once
// Maps the type names used in scene and prefab data to component factories. Each module
// registers its own types in one function, called by the host before any scene loads.

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/scene/GameObject.h"

namespace engine {

class ComponentRegistry {
 public:
  using Factory = std::function<Component&(GameObject&)>;

  template <class T>
  static void Register() {
    Factories()[std::string(T::TYPE_NAME)] = [](GameObject& object) -> Component& {
      return object.AddComponent<T>();
    };
  }
  static const Factory* Find(std::string_view typeName);

 private:
  static std::unordered_map<std::string, Factory>& Factories();
};

}  // namespace engine
