#pragma once
// A prefab compiled once: its template built into a dormant object tree of no scene, with every
// component's fields already read. A copy of it is what building the template from its data makes
// (names, active flags, layers, poses, components with their values and enabled flags, children),
// without reading the data again. Prototypes belong to the engine that made them and go with it,
// so nothing they hold (meshes, materials) outlives that engine.

#include <memory>
#include <string>
#include <vector>

#include "engine/host/Engine.h"

namespace engine {

class GameObject;
struct ObjectTemplate;

class PrefabPrototype {
 public:
  // Null when a component type of the template does not copy its fields, or the data is bad (the
  // build from data then reports it as before).
  static std::unique_ptr<PrefabPrototype> Compile(const ObjectTemplate& root, const std::string& source);
  ~PrefabPrototype();

  // A copy under `parent` (a root of the active scene when null), inactive itself until the
  // caller activates it.
  GameObject& Copy(GameObject* parent) const;

 private:
  explicit PrefabPrototype(std::unique_ptr<GameObject> root);

  std::unique_ptr<GameObject> root_;
};

// A prefab's compilation in one engine; without a prototype it records that the prefab has none.
struct CompiledPrefab {
  std::unique_ptr<PrefabPrototype> prototype;
};

// The current engine's compiled prefabs. A prefab keeps a weak reference to its own, so a new
// engine compiles afresh.
class PrefabPrototypes final : public EngineModule {
 public:
  // The current engine's set, made on first use.
  static PrefabPrototypes& Current();
  std::shared_ptr<const CompiledPrefab> Add(std::unique_ptr<PrefabPrototype> prototype);

 private:
  std::vector<std::shared_ptr<const CompiledPrefab>> compiled_;
};

}  // namespace engine
