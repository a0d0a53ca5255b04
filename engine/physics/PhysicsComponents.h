#pragma once
// Registers the physics components under their type names for scene and prefab data.

namespace engine {

void RegisterPhysicsComponents();

}  // namespace engine
