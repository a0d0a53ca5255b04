/*
 * Compiles a template once into a detached object tree and then makes instances by copying that
 * tree instead of reading JSON again. Compile returns null when the tree cannot be copied, and
 * Prefab then builds from data. PrefabPrototypes is an engine module that creates the compiled
 * entries and empties them when it is destroyed, while the prefabs keep those entries alive.
 */
#include "engine/data/PrefabPrototype.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/data/FieldReader.h"
#include "engine/data/Prefab.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

// Checks by type name before anything is built; a single type that does not copy, anywhere in the
// tree, rules out the prototype.
bool TypesCopy(const ObjectTemplate& object) {
  for (const ObjectTemplate::ComponentData& component : object.components)
    if (!ComponentRegistry::Copies(component.type)) return false;
  for (const ObjectTemplate& child : object.children)
    if (!TypesCopy(child)) return false;
  return true;
}

// Tried on the built tree: a subtype of a copying type that does not copy itself says so here.
bool ComponentsCopy(const GameObject& object) {
  for (const auto& component : object.components())
    if (!component->CopyFields()) return false;
  for (const auto& child : object.children())
    if (!ComponentsCopy(*child)) return false;
  return true;
}

void BecomePrototype(GameObject& object) {
  for (const auto& component : object.components()) component->OnBecamePrototype();
  for (const auto& child : object.children()) BecomePrototype(*child);
}

// The same steps, in the same order, as building from data (Prefab::Fill).
void CopyInto(GameObject& built, const GameObject& from) {
  built.SetLayer(from.layer());
  built.transform().SetLocalValuesOf(from.transform());
  for (const auto& component : from.components()) built.AddCopyOf(*component);
  for (const auto& child : from.children()) {
    GameObject& builtChild = GameObject::Create(child->name(), &built);
    builtChild.SetActive(child->activeSelf());  // stays dormant: its root is inactive while copying
    CopyInto(builtChild, *child);
  }
}

}  // namespace

PrefabPrototype::PrefabPrototype(std::unique_ptr<GameObject> root) : root_(std::move(root)) {}
PrefabPrototype::~PrefabPrototype() = default;

std::unique_ptr<PrefabPrototype> PrefabPrototype::Compile(const ObjectTemplate& root, const std::string& source) {
  if (!TypesCopy(root)) return nullptr;
  std::unique_ptr<GameObject> built = GameObject::CreateDetached(root.name);
  try {
    Prefab::Fill(*built, root, source);
  } catch (const DataError&) {
    // Not logged here: the null result sends Prefab::Instantiate to building from data, which
    // reports the bad field.
    return nullptr;
  }
  if (!ComponentsCopy(*built)) return nullptr;
  // Runs only after both checks, so components of a rejected tree are never told they became a
  // prototype.
  BecomePrototype(*built);
  return std::unique_ptr<PrefabPrototype>(new PrefabPrototype(std::move(built)));
}

// Returns the copy with its root still inactive; Prefab::Instantiate sets the final state.
GameObject& PrefabPrototype::Copy(GameObject* parent) const {
  GameObject& built = GameObject::Create(root_->name(), parent);
  built.SetActive(false);  // dormant until the whole subtree exists
  CopyInto(built, *root_);
  return built;
}

PrefabPrototypes& PrefabPrototypes::Current() {
  Engine& engine = Engine::Get();
  // The module is added on first use and owned by the engine. An engine must exist, which
  // Prefab::Prototype checks before calling.
  if (auto* prototypes = engine.GetModule<PrefabPrototypes>()) return *prototypes;
  return engine.AddModule(std::make_unique<PrefabPrototypes>());
}

PrefabPrototypes::~PrefabPrototypes() {
  for (const auto& entry : compiled_)
    if (std::shared_ptr<CompiledPrefab> compiled = entry.lock()) {
      // A prefab may outlive the engine and still hold this entry. Clearing the pointer makes
      // Prefab::Prototype compile again, even if the next module happens to get the same address.
      compiled->engine = nullptr;
      // Frees the prototype's objects now, instead of whenever the last prefab goes away.
      compiled->prototype.reset();
    }
}

std::shared_ptr<CompiledPrefab> PrefabPrototypes::Compile(const ObjectTemplate& root, const std::string& source) {
  std::erase_if(compiled_, [](const auto& entry) { return entry.expired(); });  // prefabs since freed
  auto compiled = std::make_shared<CompiledPrefab>();
  compiled->engine = this;
  compiled->prototype = PrefabPrototype::Compile(root, source);
  // Recorded even when the prototype is null. The list does not own the entries, so it does not
  // keep those of freed prefabs alive.
  compiled_.push_back(compiled);
  return compiled;
}

}  // namespace engine
