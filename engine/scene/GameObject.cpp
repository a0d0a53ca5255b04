/*
 * Keeps the scene tree. An attached object is owned by one list, its parent's children or its
 * scene's roots, and moves between lists as a unique_ptr. Creating, reparenting and switching
 * objects end in RefreshActiveInHierarchy, which recomputes the cached active flag from the parent
 * and, on a change, tells the components through Lifecycle and then the children. The parent,
 * scene and owning list must therefore be right before it is called. Destruction is left to
 * Lifecycle, at once or through its queue.
 */
#include "engine/scene/GameObject.h"

#include <algorithm>

#include "engine/host/Engine.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace engine {

GameObject::GameObject(std::string name, Scene* scene) : name_(std::move(name)), transform_(*this), scene_(scene) {}

// No OnDisable or OnDestroy is called from here; Lifecycle::DestroyNow runs them before it
// releases the object.
GameObject::~GameObject() {
  // Children first, so that no child outlives the transform it refers to.
  children_.clear();
  components_.clear();
}

GameObject& GameObject::Create(std::string name, GameObject* parent) {
  Scene* scene = parent ? parent->scene_ : &Engine::Get().scenes().activeScene();
  std::unique_ptr<GameObject> object(new GameObject(std::move(name), scene));
  GameObject& ref = *object;
  if (parent) {
    ref.parent_ = parent;
    parent->children_.push_back(std::move(object));
  } else {
    scene->roots_.push_back(std::move(object));
  }
  // The cached flag starts out false, so an object under an active parent turns active here. It
  // has no components yet, so no callback runs.
  ref.RefreshActiveInHierarchy();
  return ref;
}

std::unique_ptr<GameObject> GameObject::CreateDetached(std::string name) {
  return std::unique_ptr<GameObject>(new GameObject(std::move(name), nullptr));
}

bool GameObject::AddCopyOf(const Component& prototype) {
  std::unique_ptr<Component> copy = prototype.CopyFields();
  if (!copy) return false;
  Attach(std::move(copy));
  return true;
}

void GameObject::Destroy(GameObject* object) {
  if (object) Engine::Get().lifecycle().QueueDestroy(*object);
}
void GameObject::Destroy(Component* component) {
  if (component) Engine::Get().lifecycle().QueueDestroy(*component);
}
void GameObject::DestroyImmediate(GameObject* object) {
  if (object) Lifecycle::DestroyNow(*object);
}
void GameObject::DestroyImmediate(Component* component) {
  if (component) Lifecycle::DestroyNow(*component);
}

// Owner and list entry come before Awaken, because OnCreate may already use its object or look up
// components. In an inactive object the component stays uncreated until RefreshActiveInHierarchy
// first finds the object active.
void GameObject::Attach(std::unique_ptr<Component> component) {
  component->owner_ = this;
  Component& ref = *component;
  components_.push_back(std::move(component));
  if (activeInHierarchy_) Engine::Get().lifecycle().Awaken(ref);
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  RefreshActiveInHierarchy();
}

void GameObject::RefreshActiveInHierarchy() {
  // A root follows its scene's loaded state. A detached object has neither parent nor scene, so it
  // stays inactive.
  bool parentActive = parent_ ? parent_->activeInHierarchy_ : (scene_ && scene_->isLoaded());
  bool now = activeSelf_ && parentActive;
  // Without a change the subtree is left alone: switching on a child of an inactive parent gives
  // true && false, still false, and ends here.
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  Handle<GameObject> self = this;
  Lifecycle& lifecycle = Engine::Get().lifecycle();
  // Callbacks may add components or children; walk by index and re-check that we still live.
  for (size_t i = 0; self && i < components_.size(); ++i) {
    Component& component = *components_[i];
    if (component.destroyed_) continue;
    if (now) {
      if (!component.created_) {
        lifecycle.Awaken(component);
      } else if (component.enabled_) {
        Lifecycle::Enable(component);
      }
    } else {
      Lifecycle::Disable(component);
      component.StopAllRoutines();
    }
    if (!self || activeInHierarchy_ != now) return;  // a callback changed our state; it carried on
  }
  if (children_.empty()) return;
  // Callbacks may destroy, add or move children, which would upset a walk over children_ itself.
  // The handles drop the dead ones, and the parent check drops those moved elsewhere.
  std::vector<Handle<GameObject>> children;
  for (const auto& child : children_) children.emplace_back(child.get());
  for (auto& child : children)
    if (GameObject* c = child.Get(); c && c->parent_ == this) c->RefreshActiveInHierarchy();
}

size_t GameObject::SiblingIndex() const {
  const auto& list = parent_ ? parent_->children_ : scene_->roots_;
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == this) return i;
  return 0;
}

void GameObject::SetSiblingIndex(size_t index) {
  auto& list = parent_ ? parent_->children_ : scene_->roots_;
  size_t current = SiblingIndex();
  // The index is clamped to the last place and means the position after the move. In [A, B, C, D],
  // moving A to 2 leaves [B, C, D] and then gives [B, C, A, D].
  index = std::min(index, list.size() - 1);
  auto moved = std::move(list[current]);
  list.erase(list.begin() + static_cast<long>(current));
  list.insert(list.begin() + static_cast<long>(index), std::move(moved));
}

// Hands the owning pointer to the caller; letting it go deletes the object and its subtree. The
// object must have a parent or a scene and be in that list. parent_ and scene_ keep their old
// values, so a caller that re-homes the object must update them.
std::unique_ptr<GameObject> GameObject::DetachFromOwner() {
  auto& list = parent_ ? parent_->children_ : scene_->roots_;
  auto it = std::find_if(list.begin(), list.end(), [&](const auto& o) { return o.get() == this; });
  std::unique_ptr<GameObject> self = std::move(*it);
  list.erase(it);
  return self;
}

void GameObject::SetSceneRecursive(Scene* scene) {
  scene_ = scene;
  for (auto& child : children_) child->SetSceneRecursive(scene);
}

void GameObject::SetParent(GameObject* parent, bool keepWorld) {
  if (parent == parent_) return;
  for (GameObject* p = parent; p; p = p->parent_)
    if (p == this) return;  // never under our own subtree
  // Read while the old parent still applies, to be restored under the new one when keepWorld is
  // set.
  glm::vec3 position = transform_.position();
  glm::quat rotation = transform_.rotation();
  glm::vec3 scale = transform_.lossyScale();
  Scene* targetScene = parent ? parent->scene_ : scene_;
  std::unique_ptr<GameObject> self = DetachFromOwner();
  parent_ = parent;
  if (targetScene != scene_) SetSceneRecursive(targetScene);
  if (parent)
    parent->children_.push_back(std::move(self));
  else
    scene_->roots_.push_back(std::move(self));
  if (keepWorld) {
    transform_.SetPositionAndRotation(position, rotation);
    transform_.SetLossyScale(scale);
  } else {
    transform_.Invalidate();
  }
  // Comes last, so that callbacks it triggers see the final parent, scene and pose.
  RefreshActiveInHierarchy();
}

void GameObject::KeepOnSceneLoad() {
  GameObject* root = this;
  while (root->parent_) root = root->parent_;
  Scene& kept = Engine::Get().scenes().keptScene();
  if (root->scene_ == &kept) return;
  // Must precede SetSceneRecursive, since DetachFromOwner finds a root's list through scene_.
  std::unique_ptr<GameObject> moved = root->DetachFromOwner();
  root->SetSceneRecursive(&kept);
  kept.roots_.push_back(std::move(moved));
  root->RefreshActiveInHierarchy();
}

// Takes one part of the path per turn: "a/b/c" steps to child a, then b below it, then c. The
// first child with a matching name is taken and later namesakes are not tried. A missing part
// gives null, and so does an empty path, which never leaves this object.
GameObject* GameObject::Find(std::string_view path) const {
  const GameObject* current = this;
  while (!path.empty() && current) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const GameObject* next = nullptr;
    for (const auto& child : current->children_)
      if (child->name_ == part) {
        next = child.get();
        break;
      }
    current = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<GameObject*>(current == this ? nullptr : current);
}

// Each child is tested before its own subtree, and that subtree before the next sibling. Without
// includeInactive, an inactive child is skipped together with everything below it.
GameObject* GameObject::FindInDescendants(std::string_view name, bool includeInactive) const {
  for (const auto& child : children_) {
    if (!includeInactive && !child->activeInHierarchy_) continue;
    if (child->name_ == name) return child.get();
    if (GameObject* found = child->FindInDescendants(name, includeInactive)) return found;
  }
  return nullptr;
}

}  // namespace engine
