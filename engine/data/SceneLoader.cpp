/*
 * Turns a scene's JSON into live objects in two passes: each entry of "objects" is parsed into a
 * template first, then the templates are built as root objects and activated. A DataError thrown
 * along the way is logged and becomes a false result.
 */
#include "engine/data/SceneLoader.h"

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/data/FieldReader.h"
#include "engine/data/Prefab.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine::SceneLoader {

std::string ScenePath(const std::string& name) { return Paths::Asset("scenes/" + name + ".json").string(); }

bool BuildFromAssets(Scene& /*scene: the active one while building*/, const std::string& name) {
  std::string path = ScenePath(name);
  try {
    nlohmann::json data = ReadJsonFile(path);
    FieldReader fields(data, path);
    if (!fields.Has("objects")) throw DataError(fields.KeyPath("objects") + ": missing");
    const nlohmann::json& objects = data["objects"];
    if (!objects.is_array()) throw DataError(fields.KeyPath("objects") + ": expected an array");
    std::vector<ObjectTemplate> roots;
    for (size_t i = 0; i < objects.size(); ++i)
      roots.push_back(Prefab::ParseObject(objects[i], path + ":objects[" + std::to_string(i) + "]", 0));
    // Building waits until the whole array has parsed, so a bad last entry leaves no earlier root
    // behind. Each root is activated before the next is built.
    for (const ObjectTemplate& root : roots) Prefab::Build(root, nullptr, path).SetActive(root.active);
  } catch (const DataError& error) {
    Log::Error(std::string("Cannot load scene ") + name + ": " + error.what());
    return false;
  }
  return true;
}

}  // namespace engine::SceneLoader
