/*
 * Reads and checks the physics settings, and turns pairs of layer names into disabled entries of
 * the collision matrix. The pairs are resolved against the names in the same file, so reading does
 * not depend on ApplyLayerNames having run. The first bad value ends reading with a DataError that
 * names its key. Load substitutes default settings when the asset yields none.
 */
#include "engine/physics/PhysicsSettings.h"

#include <array>

#include "engine/data/ConfigAsset.h"
#include "engine/data/FieldReader.h"
#include "engine/scene/Layers.h"

namespace engine {
namespace {

// The layer names the matrix is written in: the built-in ones with this file's on top.
std::array<std::string, Layers::COUNT> NameTable(const std::vector<std::string>& layers) {
  std::array<std::string, Layers::COUNT> names;
  for (int i = 0; i < Layers::COUNT; ++i) names[i] = Layers::Name(i);
  // An empty entry keeps the built-in name: {"", "Water"} renames only layer 1.
  for (size_t i = 0; i < layers.size(); ++i)
    if (!layers[i].empty()) names[i] = layers[i];
  return names;
}

// If two layers share a name, the lower index wins. An empty name is refused outright, so it
// cannot match a layer that has no name.
int LayerIndex(const std::array<std::string, Layers::COUNT>& names, const std::string& name, const std::string& path) {
  for (int i = 0; i < Layers::COUNT; ++i)
    if (!name.empty() && names[i] == name) return i;
  throw DataError(path + ": unknown layer \"" + name + "\"");
}

}  // namespace

PhysicsSettings PhysicsSettings::Load(const std::string& assetPath) {
  return LoadConfigAsset<PhysicsSettings>(assetPath).value_or(PhysicsSettings{});
}

void PhysicsSettings::ReadFields(const FieldReader& fields) {
  fields.Read("gravity", gravity);
  fields.Read("layers", layers);
  // Must come before NameTable, which writes into a fixed array at these indices.
  if (layers.size() > static_cast<size_t>(Layers::COUNT))
    throw DataError(fields.KeyPath("layers") + ": more than " + std::to_string(Layers::COUNT) + " layers");
  fields.Read("defaultSolverIterations", defaultSolverIterations);
  if (defaultSolverIterations < 1) throw DataError(fields.KeyPath("defaultSolverIterations") + ": must be at least 1");
  fields.Read("defaultSleepThreshold", defaultSleepThreshold);
  fields.Read("timeToSleep", timeToSleep);
  if (defaultSleepThreshold < 0 || timeToSleep < 0)
    throw DataError(fields.KeyPath("defaultSleepThreshold") + " and timeToSleep: must not be negative");

  // "ignoredCollisions": pairs of layer names that never collide.
  std::vector<std::vector<std::string>> ignored;
  fields.Read("ignoredCollisions", ignored);
  auto names = NameTable(layers);
  for (size_t i = 0; i < ignored.size(); ++i) {
    std::string path = fields.KeyPath("ignoredCollisions") + "[" + std::to_string(i) + "]";
    if (ignored[i].size() != 2) throw DataError(path + ": expected two layer names");
    // Only listed pairs are switched off; the others keep the matrix's existing value.
    collisionMatrix.Set(LayerIndex(names, ignored[i][0], path), LayerIndex(names, ignored[i][1], path), false);
  }
}

void PhysicsSettings::ApplyLayerNames() const {
  // The bound is tested again because the list is public and can be filled without going through
  // ReadFields.
  for (size_t i = 0; i < layers.size() && i < static_cast<size_t>(Layers::COUNT); ++i)
    if (!layers[i].empty()) Layers::SetName(static_cast<int>(i), layers[i]);
}

}  // namespace engine
