#pragma once
// The physics settings asset (config/PhysicsSettings.json): gravity, the names of the project's
// layers, which layer pairs never collide, and the defaults of bodies.
//
// The layer names live here because the collision matrix is written in them; loading the settings
// names the layers, so it must happen before any scene or prefab is read.

#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/physics/CollisionMatrix.h"

namespace engine {

class FieldReader;

struct PhysicsSettings {
  static constexpr const char* ASSET_PATH = "config/PhysicsSettings.json";

  glm::vec3 gravity{0, -9.81f, 0};
  // Names of layers by index; an empty name leaves the built-in name of that layer.
  std::vector<std::string> layers;
  CollisionMatrix collisionMatrix;
  // Bullet solves every contact with one count for the whole world: the highest any body asks for.
  int defaultSolverIterations = 10;
  // Mass-normalised kinetic energy below which a body may fall asleep.
  float defaultSleepThreshold = 0.005f;
  // Seconds a body must stay below its threshold before it sleeps (one value for the whole world).
  float timeToSleep = 2.0f;

  // Reads the asset; a missing or damaged file logs an error and gives the defaults.
  static PhysicsSettings Load(const std::string& assetPath = ASSET_PATH);
  void ReadFields(const FieldReader& fields);
  // Gives the layers their names from `layers`.
  void ApplyLayerNames() const;
};

}  // namespace engine
