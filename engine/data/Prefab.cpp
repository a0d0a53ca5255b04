/*
 * Turns JSON into object templates, and templates into GameObject trees. ParseObject reads a tree
 * recursively, following nested prefab files, and Load caches each good result for the whole
 * process under its asset path. Instantiate either copies a compiled prototype or walks the
 * template through Build and Fill; both ways leave the root inactive until the tree is whole.
 * Component types must be registered before parsing, because unknown ones are refused there.
 */
#include "engine/data/Prefab.h"

#include <map>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/FieldReader.h"
#include "engine/data/PrefabPrototype.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"

namespace engine {
namespace {
constexpr int MAX_PREFAB_DEPTH = 16;  // a prefab that contains itself stops here

std::map<std::string, std::shared_ptr<const Prefab>>& Cache() {
  static std::map<std::string, std::shared_ptr<const Prefab>> cache;
  return cache;
}

void ReadTransform(const FieldReader& fields, ObjectTemplate& object) {
  fields.Read("position", object.position);
  fields.Read("rotation", object.rotation);
  fields.Read("scale", object.scale);
}
}  // namespace

ObjectTemplate Prefab::ParseObject(const nlohmann::json& data, const std::string& path, int depth) {
  // Depth counts nested prefab files, not levels of children. The outermost data is at 0, so a
  // chain may reach depth 16 and throws at 17.
  if (depth > MAX_PREFAB_DEPTH) throw DataError(path + ": prefabs nested too deep (a prefab that contains itself?)");
  FieldReader fields(data, path);
  ObjectTemplate object;
  std::string prefabPath;
  if (fields.Read("prefab", prefabPath)) {
    nlohmann::json nested = ReadJsonFile(Paths::Asset(prefabPath).string());
    // The nested prefab is taken whole before the other keys are read, so keys present in this
    // entry override it and absent ones keep its values. Errors inside it carry the nested file's
    // path.
    object = ParseObject(nested, prefabPath, depth + 1);
  }
  fields.Read("name", object.name);
  fields.Read("active", object.active);
  std::string layer;
  if (fields.Read("layer", layer)) {
    auto index = Layers::Find(layer);
    if (!index) throw DataError(fields.KeyPath("layer") + ": unknown layer \"" + layer + "\"");
    object.layer = *index;
  }
  ReadTransform(fields, object);
  // Components are appended after those of a nested prefab rather than replacing them; the same
  // holds for the children below.
  for (const FieldReader& component : fields.Children("components")) {
    ObjectTemplate::ComponentData entry;
    component.Require("type", entry.type);
    // Refusing unknown types here fails the load early and lets Fill use the result of Find
    // without a null check.
    if (!ComponentRegistry::Find(entry.type))
      throw DataError(component.KeyPath("type") + ": unknown component type \"" + entry.type + "\"");
    // Keeps the component's whole JSON object, "enabled" included; Fill interprets it when the
    // object is built.
    entry.fields = component.json();
    object.components.push_back(std::move(entry));
  }
  if (fields.Has("children")) {
    // operator[] on const JSON requires the key to exist, hence the Has test before it.
    const nlohmann::json& children = data["children"];
    if (!children.is_array()) throw DataError(fields.KeyPath("children") + ": expected an array");
    for (size_t i = 0; i < children.size(); ++i)
      object.children.push_back(
          ParseObject(children[i], fields.KeyPath("children") + "[" + std::to_string(i) + "]", depth));
  }
  return object;
}

Prefab Prefab::Parse(const nlohmann::json& data, const std::string& source) {
  Prefab prefab;
  prefab.source_ = source;
  prefab.root_ = ParseObject(data, source, 0);
  return prefab;
}

std::shared_ptr<const Prefab> Prefab::Load(const std::string& assetPath) {
  auto& cache = Cache();
  // A cached prefab is returned without touching the file, so later edits to it are not seen.
  if (auto it = cache.find(assetPath); it != cache.end()) return it->second;
  try {
    auto prefab = std::make_shared<const Prefab>(Parse(ReadJsonFile(Paths::Asset(assetPath).string()), assetPath));
    cache[assetPath] = prefab;
    return prefab;
  } catch (const DataError& error) {
    Log::Error(std::string("Cannot load prefab: ") + error.what());
    // Failures are not cached, so the next call reads the file again and logs again if it is still
    // bad.
    return nullptr;
  }
}

namespace {
void DisableComponents(ObjectTemplate& object, const std::function<bool(std::string_view)>& disable) {
  for (ObjectTemplate::ComponentData& component : object.components)
    if (disable(component.type)) component.fields["enabled"] = false;
  for (ObjectTemplate& child : object.children) DisableComponents(child, disable);
}
}  // namespace

std::shared_ptr<const Prefab> Prefab::WithComponentsDisabled(
    const std::function<bool(std::string_view type)>& disable) const {
  // The template tree is copied in full, so the original, which may be shared through the cache,
  // stays as it was. The compiled_ pointer is copied too and would still lead to a prototype
  // without the disabling.
  auto copy = std::make_shared<Prefab>(*this);
  copy->compiled_.reset();  // another template: its own prototype
  DisableComponents(copy->root_, disable);
  return copy;
}

void Prefab::Fill(GameObject& built, const ObjectTemplate& object, const std::string& source) {
  built.SetLayer(object.layer);
  built.transform().SetLocalPositionAndRotation(object.position, Transform::EulerToQuat(object.rotation));
  built.transform().SetLocalScale(object.scale);
  for (const auto& data : object.components) {
    Component& component = (*ComponentRegistry::Find(data.type))(built);
    // Gives error paths such as "prefabs/Gem.json:Gem.MeshRenderer.enabled".
    FieldReader fields(data.fields, source + ":" + object.name + "." + data.type);
    component.ReadFields(fields);
    bool enabled = true;
    // Handled here for every component type, and after ReadFields, so types need not read this key
    // themselves.
    if (fields.Read("enabled", enabled)) component.SetEnabled(enabled);
  }
  // Children come last, so all components of a parent exist before its first child is created.
  for (const ObjectTemplate& child : object.children) {
    GameObject& builtChild = GameObject::Create(child.name, &built);
    builtChild.SetActive(child.active);  // stays dormant: its root is inactive while building
    Fill(builtChild, child, source);
  }
}

GameObject& Prefab::Build(const ObjectTemplate& object, GameObject* parent, const std::string& source) {
  GameObject& built = GameObject::Create(object.name, parent);
  built.SetActive(false);  // dormant until the whole subtree exists
  try {
    Fill(built, object, source);
  } catch (...) {
    // Removes the partly built subtree before the error goes on to the caller.
    GameObject::DestroyImmediate(&built);
    throw;
  }
  return built;
}

const PrefabPrototype* Prefab::Prototype() const {
  if (!Engine::Exists()) return nullptr;  // prototypes belong to an engine
  PrefabPrototypes& current = PrefabPrototypes::Current();
  // Compiles again when the engine has changed. A null prototype is remembered in compiled_ as
  // well, so a template that cannot be copied is not retried on every instantiation.
  if (!compiled_ || compiled_->engine != &current) compiled_ = current.Compile(root_, source_);
  return compiled_->prototype.get();
}

GameObject* Prefab::Instantiate(GameObject* parent) const {
  GameObject* built = nullptr;
  if (const PrefabPrototype* prototype = Prototype()) {
    built = &prototype->Copy(parent);
  } else {
    // Also reached when compiling failed on bad fields; building from the data meets the error
    // again and logs it here.
    try {
      built = &Build(root_, parent, source_);
    } catch (const DataError& error) {
      Log::Error(std::string("Cannot instantiate prefab: ") + error.what());
      return nullptr;
    }
  }
  // The only place where the root's own active flag is applied; Fill applies those of the
  // children.
  built->SetActive(root_.active);
  return built;
}

}  // namespace engine
