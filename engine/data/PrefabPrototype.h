#pragma once
// A prefab compiled once: its template built into a dormant object tree of no scene, with every
// component's fields already read. A copy of it is what building the template from its data makes
// (names, active flags, layers, poses, components with their values and enabled flags, children),
// without reading the data again. A prototype goes with its prefab, or with the engine that made
// it if that ends first, so nothing it holds (materials, meshes) outlives that engine.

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

class PrefabPrototypes;

// A prefab's compilation in one engine; without a prototype it records that the prefab has none.
struct CompiledPrefab {
  const PrefabPrototypes* engine = nullptr;  // null once that engine has ended
  std::unique_ptr<PrefabPrototype> prototype;
};

// The prefabs compiled in the current engine. Each prefab owns its compilation; this ends the
// prototypes of those still about when the engine ends, so a later engine compiles afresh.
class PrefabPrototypes final : public EngineModule {
 public:
  ~PrefabPrototypes() override;
  // The current engine's set, made on first use.
  static PrefabPrototypes& Current();
  std::shared_ptr<CompiledPrefab> Compile(const ObjectTemplate& root, const std::string& source);

 private:
  std::vector<std::weak_ptr<CompiledPrefab>> compiled_;
};

}  // namespace engine
