#pragma once
// The loaded scenes: the active one, the kept objects' scene, and loads in the background.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Scene.h"

namespace engine {

class GameObject;

// A scene load in the background: built over the next frame, activated once allowed.
struct SceneLoad {
  std::string name;
  float progress = 0;             // reaches 0.9 when built and held back, 1 when done
  bool allowActivation = true;
  bool isDone = false;
  bool failed = false;
};

class SceneManager {
 public:
  // Fills a new, empty scene from its data; false (with a logged error) when the data is bad.
  using SceneBuilder = std::function<bool(Scene& scene, const std::string& name)>;

  SceneManager();
  ~SceneManager();

  void SetBuilder(SceneBuilder builder) { builder_ = std::move(builder); }

  Scene& activeScene() { return *active_; }
  Scene& keptScene() { return *kept_; }

  // An empty, loaded scene that becomes the active one.
  Scene& CreateEmptyScene(std::string name);
  // Replaces every scene but the kept one, now.
  bool LoadScene(const std::string& name);
  std::shared_ptr<SceneLoad> LoadSceneAsync(const std::string& name);
  // Advances background loads; the host calls it once per frame.
  void Update();

  // "a/b/c" from a root of any loaded scene; only active objects, as a search by name would find.
  GameObject* Find(std::string_view path) const;
  std::vector<Scene*> LoadedScenes() const;

  // Destroys everything, the kept objects last; used when the engine shuts down.
  void UnloadAll();

 private:
  struct PendingLoad {
    std::shared_ptr<SceneLoad> load;
    std::unique_ptr<Scene> scene;
    bool built = false;
  };
  void ReplaceWith(std::unique_ptr<Scene> scene);
  std::unique_ptr<Scene> Build(const std::string& name);

  SceneBuilder builder_;
  std::vector<std::unique_ptr<Scene>> scenes_;
  std::unique_ptr<Scene> kept_;
  Scene* active_ = nullptr;
  std::vector<PendingLoad> pending_;
};

}  // namespace engine
