/*
 * Path lookup, activation and teardown of a scene, all working on the roots it owns.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Lifecycle.h"

namespace engine {

Scene::Scene(std::string name) : name_(std::move(name)) {}
Scene::~Scene() = default;

GameObject* Scene::Find(std::string_view path, bool includeInactive) const {
  size_t slash = path.find('/');
  std::string_view first = path.substr(0, slash);
  for (const auto& root : roots_) {
    // Roots may share a name, so a miss or an inactive hit below one moves on to the next.
    if (root->name() != first) continue;
    GameObject* found = slash == std::string_view::npos ? root.get() : root->Find(path.substr(slash + 1));
    if (found && (includeInactive || found->activeInHierarchy())) return found;
  }
  return nullptr;
}

void Scene::Activate() {
  loaded_ = true;
  std::vector<Handle<GameObject>> roots;
  // Waking a root can change roots_, so the loop walks handles and skips objects that are gone.
  for (const auto& root : roots_) roots.emplace_back(root.get());
  for (auto& root : roots)
    if (GameObject* object = root.Get()) object->RefreshActiveInHierarchy();
}

void Scene::DestroyAll() {
  while (!roots_.empty()) Lifecycle::DestroyNow(*roots_.back());
  loaded_ = false;
}

}  // namespace engine
