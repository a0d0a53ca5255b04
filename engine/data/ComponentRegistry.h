#pragma once
// Maps the type names used in scene and prefab data to component factories. Each module
// registers its own types in one function, called by the host before any scene loads.

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>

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
    // Told by the type itself declaring CopyFields (Component.h).
    constexpr bool copies = !std::is_same_v<decltype(&T::CopyFields), decltype(&Component::CopyFields)>;
    if (copies) CopyingTypes().insert(std::string(T::TYPE_NAME));
    else CopyingTypes().erase(std::string(T::TYPE_NAME));
  }
  static const Factory* Find(std::string_view typeName);
  // Whether components of the type copy their field values (so a prefab of them has a prototype).
  static bool Copies(std::string_view typeName);

 private:
  static std::unordered_map<std::string, Factory>& Factories();
  static std::unordered_set<std::string>& CopyingTypes();
};

}  // namespace engine
