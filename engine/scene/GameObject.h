#pragma once
// A named node of the scene tree: active flag, transform, layer, components and children.
// Objects are owned by their parent (or by their scene when they are a root).

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/ComponentCast.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Transform.h"

namespace engine {

class Scene;

class GameObject final : public Object {
 public:
  // Creates an object under `parent`, or as a root of the active scene when there is none.
  static GameObject& Create(std::string name, GameObject* parent = nullptr);
  // An object of no scene, never active, with its children made by Create under it: a dormant
  // tree that only serves to be copied.
  static std::unique_ptr<GameObject> CreateDetached(std::string name);
  // Destroyed at the end of the frame (components get OnDisable and OnDestroy then).
  static void Destroy(GameObject* object);
  static void Destroy(Component* component);
  static void DestroyImmediate(GameObject* object);
  static void DestroyImmediate(Component* component);

  ~GameObject() override;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  std::string ToString() const override { return name_ + " (GameObject)"; }

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  int layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }

  Scene* scene() const { return scene_; }

  GameObject* parent() const { return parent_; }
  const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
  GameObject* Child(size_t index) const { return index < children_.size() ? children_[index].get() : nullptr; }
  size_t SiblingIndex() const;
  void SetSiblingIndex(size_t index);
  // Moves under `parent` (or to the root of its scene); keeps the world pose, or the local values.
  void SetParent(GameObject* parent, bool keepWorld = true);
  // Keeps this object's root alive when another scene replaces the current one.
  void KeepOnSceneLoad();

  // A direct child by name, or a descendant by "a/b/c"; inactive objects are found too.
  GameObject* Find(std::string_view path) const;
  // Depth-first search of the whole subtree (this object excluded) for a name.
  GameObject* FindInDescendants(std::string_view name, bool includeInactive = true) const;

  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    Attach(std::move(component));
    return ref;
  }

  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_)
      if (auto* typed = ComponentCast<T>(c.get()); typed && !c->destroyed_) return typed;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> found;
    for (const auto& c : components_)
      if (auto* typed = ComponentCast<T>(c.get()); typed && !c->destroyed_) found.push_back(typed);
    return found;
  }
  // This object first, then its descendants depth first.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* own = GetComponent<T>()) return own;
    for (const auto& child : children_)
      if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> found;
    CollectInChildren(found, includeInactive);
    return found;
  }
  // This object first, then its ancestors.
  template <class T>
  T* GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent_)
      if (T* found = o->GetComponent<T>()) return found;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  // Adds `prototype`'s CopyFields(); false (nothing added) when its type does not copy.
  bool AddCopyOf(const Component& prototype);

 private:
  friend class Scene;
  friend class SceneManager;
  friend class Lifecycle;

  GameObject(std::string name, Scene* scene);

  void Attach(std::unique_ptr<Component> component);
  void RefreshActiveInHierarchy();
  void SetSceneRecursive(Scene* scene);
  std::unique_ptr<GameObject> DetachFromOwner();
  template <class T>
  void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (T* c : GetComponents<T>()) found.push_back(c);
    for (const auto& child : children_) child->CollectInChildren(found, includeInactive);
  }

  std::string name_;
  Transform transform_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool destroyQueued_ = false;
  int layer_ = Layers::DEFAULT;
  Scene* scene_ = nullptr;
  GameObject* parent_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine
