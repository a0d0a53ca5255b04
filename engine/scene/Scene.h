#pragma once
// A scene: a named set of root objects. Roots of a scene that is still loading are dormant, so
// nothing in it is created before the whole tree exists.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

class Scene {
 public:
  explicit Scene(std::string name);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }
  bool isLoaded() const { return loaded_; }
  const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }

  // "a/b/c" from a root; inactive objects only when asked.
  GameObject* Find(std::string_view path, bool includeInactive = false) const;

 private:
  friend class GameObject;
  friend class SceneManager;

  // Marks the scene loaded and wakes its roots.
  void Activate();
  // Destroys every root now (with their callbacks).
  void DestroyAll();

  std::string name_;
  bool loaded_ = false;
  std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace engine
