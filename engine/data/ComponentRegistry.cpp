/*
 * Keeps two process-wide tables keyed by type name, the component factories and the set of types
 * that copy their fields, each built on first use.
 */
#include "engine/data/ComponentRegistry.h"

namespace engine {

std::unordered_map<std::string, ComponentRegistry::Factory>& ComponentRegistry::Factories() {
  static std::unordered_map<std::string, Factory> factories;
  return factories;
}

std::unordered_set<std::string>& ComponentRegistry::CopyingTypes() {
  static std::unordered_set<std::string> types;
  return types;
}

bool ComponentRegistry::Copies(std::string_view typeName) { return CopyingTypes().contains(std::string(typeName)); }

const ComponentRegistry::Factory* ComponentRegistry::Find(std::string_view typeName) {
  auto& factories = Factories();
  auto it = factories.find(std::string(typeName));
  // The pointer stays valid while more types register, because unordered_map does not move its
  // elements when it grows.
  return it == factories.end() ? nullptr : &it->second;
}

}  // namespace engine
