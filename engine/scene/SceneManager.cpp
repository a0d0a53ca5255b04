/*
 * Owns the loaded scenes and swaps them as a whole. Direct and background loads take the same
 * path: Build fills a scene while it is still dormant, then ReplaceWith destroys the old scenes
 * and activates the new one. Background loads wait in pending_ between those two steps, and Update
 * moves them on. The kept scene sits outside scenes_, so a swap never touches it.
 */
#include "engine/scene/SceneManager.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace engine {

SceneManager::SceneManager() : kept_(std::make_unique<Scene>("DontDestroyOnLoad")) {
  kept_->loaded_ = true;
  CreateEmptyScene("Untitled");
}

SceneManager::~SceneManager() { UnloadAll(); }

Scene& SceneManager::CreateEmptyScene(std::string name) {
  scenes_.push_back(std::make_unique<Scene>(std::move(name)));
  active_ = scenes_.back().get();
  active_->loaded_ = true;
  return *active_;
}

std::unique_ptr<Scene> SceneManager::Build(const std::string& name) {
  auto scene = std::make_unique<Scene>(name);
  if (!builder_) {
    Log::Error("No scene builder is set; cannot load scene " + name);
    return nullptr;
  }
  Scene* previous = active_;
  active_ = scene.get();  // objects created while building land in the new scene
  bool ok = builder_(*scene, name);
  // Restored on success as well: a built scene becomes active only in ReplaceWith, so a held-back
  // load leaves the current one in place.
  active_ = previous;
  if (!ok) {
    // A failed build may already have added roots, which are destroyed before the scene itself is
    // freed.
    scene->DestroyAll();
    return nullptr;
  }
  return scene;
}

void SceneManager::ReplaceWith(std::unique_ptr<Scene> scene) {
  for (auto& old : scenes_) old->DestroyAll();
  scenes_.clear();
  scenes_.push_back(std::move(scene));
  // Set before Activate, so code that runs as the roots wake already sees the new scene as the
  // active one.
  active_ = scenes_.back().get();
  Log::Message("Scene loaded: " + active_->name());
  active_->Activate();
}

bool SceneManager::LoadScene(const std::string& name) {
  auto scene = Build(name);
  if (!scene) return false;
  ReplaceWith(std::move(scene));
  return true;
}

std::shared_ptr<SceneLoad> SceneManager::LoadSceneAsync(const std::string& name) {
  auto load = std::make_shared<SceneLoad>();
  load->name = name;
  pending_.push_back({load, nullptr, false});
  return load;
}

void SceneManager::Update() {
  for (size_t i = 0; i < pending_.size();) {
    PendingLoad& pending = pending_[i];
    if (!pending.built) {
      pending.scene = Build(pending.load->name);
      pending.built = true;
      if (!pending.scene) {
        pending.load->failed = true;
        pending.load->isDone = true;
        // The next entry slides into place i, so i is not advanced.
        pending_.erase(pending_.begin() + static_cast<long>(i));
        continue;
      }
      pending.load->progress = 0.9f;
    }
    if (pending.load->allowActivation) {
      // Erasing the entry ends what `pending` refers to, so the load and its scene are taken out
      // first.
      auto load = pending.load;
      auto scene = std::move(pending.scene);
      pending_.erase(pending_.begin() + static_cast<long>(i));
      ReplaceWith(std::move(scene));
      load->progress = 1;
      load->isDone = true;
      continue;
    }
    ++i;
  }
}

GameObject* SceneManager::Find(std::string_view path) const {
  for (Scene* scene : LoadedScenes())
    if (GameObject* found = scene->Find(path)) return found;
  return nullptr;
}

std::vector<Scene*> SceneManager::LoadedScenes() const {
  std::vector<Scene*> loaded;
  for (const auto& scene : scenes_) loaded.push_back(scene.get());
  // Last in the list, so Find prefers a match in an ordinary scene.
  loaded.push_back(kept_.get());
  return loaded;
}

void SceneManager::UnloadAll() {
  for (auto& pending : pending_)
    if (pending.scene) pending.scene->DestroyAll();
  pending_.clear();
  for (auto& scene : scenes_) scene->DestroyAll();
  if (kept_) kept_->DestroyAll();
}

}  // namespace engine
