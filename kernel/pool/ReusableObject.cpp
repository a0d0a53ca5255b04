/*
 * Keeps the type names that count as reusable and reads a template's id from its data, so a pool
 * can register the id without creating an instance.
 */
#include "kernel/pool/ReusableObject.h"

#include <set>

#include "engine/data/FieldReader.h"
#include "engine/data/Prefab.h"

namespace {
std::set<std::string, std::less<>>& TypeNames() {
  // The base type is in from the start; derived types join through RegisterType.
  static std::set<std::string, std::less<>> names{std::string(ReusableObject::TYPE_NAME)};
  return names;
}
}  // namespace

void ReusableObject::AddTypeName(std::string_view typeName) { TypeNames().emplace(typeName); }

std::string ReusableObject::ReadTemplateId(const engine::Prefab& templateObject) {
  for (const auto& component : templateObject.root().components) {
    // The first reusable component decides: if its id is absent or not a string, the result is
    // empty and later components are not tried.
    if (!TypeNames().contains(component.type)) continue;
    const auto& fields = component.fields;
    auto id = fields.find("id");
    return id != fields.end() && id->is_string() ? id->get<std::string>() : std::string();
  }
  return {};
}

void ReusableObject::ReadFields(engine::FieldReader& fields) { fields.Read("id", id_); }
