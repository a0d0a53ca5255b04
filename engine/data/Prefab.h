#pragma once
// An object tree described by data: the form of scenes and prefabs alike.
//
//   { "name": "Ball", "active": true, "layer": "Default",
//     "position": [0, 0.5, 0], "rotation": [0, 90, 0], "scale": [1, 1, 1],
//     "components": [ { "type": "Ball", "speed": 8 }, { "type": "MeshRenderer", "enabled": false } ],
//     "children": [ ... ] }
//
// An entry may instead say "prefab": "prefabs/Gem.json", optionally with "name", "active" and
// the transform keys, to place a copy of that prefab there. Instantiating builds a fresh,
// independent copy each time: from the data, or, when every component type of the tree copies its
// fields, from the prefab's prototype (PrefabPrototype.h), compiled at the first instantiation.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

namespace engine {

class GameObject;
class PrefabPrototype;
struct CompiledPrefab;

struct ObjectTemplate {
  std::string name;
  bool active = true;
  int layer = 0;
  glm::vec3 position{0};
  glm::vec3 rotation{0};  // Euler angles in degrees
  glm::vec3 scale{1};
  struct ComponentData {
    std::string type;
    nlohmann::json fields;
  };
  std::vector<ComponentData> components;
  std::vector<ObjectTemplate> children;
};

class Prefab {
 public:
  // Parses a template; throws DataError naming `source` and the failing key.
  static Prefab Parse(const nlohmann::json& data, const std::string& source);
  // Loads a prefab file under the asset folder, once; later calls share it. Logs and returns
  // nothing when the file is bad.
  static std::shared_ptr<const Prefab> Load(const std::string& assetPath);

  const ObjectTemplate& root() const { return root_; }
  const std::string& source() const { return source_; }

  // Builds a copy under `parent` (a root of the active scene when null); the whole tree exists
  // before any of its components is created. Nothing, and nothing half-built, on bad data.
  GameObject* Instantiate(GameObject* parent = nullptr) const;
  // Whether Instantiate copies a prototype in the current engine (compiling it if need be).
  bool HasPrototype() const { return Prototype() != nullptr; }
  // A new template like this one whose components of the types `disable` picks, in every object
  // of the tree, start disabled.
  std::shared_ptr<const Prefab> WithComponentsDisabled(const std::function<bool(std::string_view type)>& disable) const;

  static ObjectTemplate ParseObject(const nlohmann::json& data, const std::string& path, int depth);
  // Builds `object` and its subtree under `parent`, dormant; throws DataError on bad fields.
  static GameObject& Build(const ObjectTemplate& object, GameObject* parent, const std::string& source);
  // Gives `built` the layer, pose and components of `object` and builds its children under it.
  static void Fill(GameObject& built, const ObjectTemplate& object, const std::string& source);

 private:
  // The current engine's prototype of this template, compiled on first use; null when it has none.
  const PrefabPrototype* Prototype() const;

  ObjectTemplate root_;
  std::string source_;
  // Compiled in the current engine, or from one that has ended (PrefabPrototypes).
  mutable std::shared_ptr<CompiledPrefab> compiled_;
};

}  // namespace engine
