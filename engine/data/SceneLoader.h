#pragma once
// Builds scenes from "scenes/<name>.json" under the asset folder: { "objects": [ ... ] }, each
// entry an object tree as prefabs describe them.

#include <string>

namespace engine {

class Scene;

namespace SceneLoader {
// The builder the scene manager uses; logs the file and the failing key on bad data.
bool BuildFromAssets(Scene& scene, const std::string& name);
std::string ScenePath(const std::string& name);
}  // namespace SceneLoader

}  // namespace engine
