#pragma once
// Carried by every pooled object and by its template: remembers the template an instance was made
// from and is told each time the instance is handed out and parked. Game components that need
// those moments derive from it and register with RegisterType.

#include <memory>
#include <string>
#include <string_view>

#include "engine/data/ComponentRegistry.h"
#include "engine/scene/Component.h"

namespace engine {
class Prefab;
}

using PoolTemplate = std::shared_ptr<const engine::Prefab>;

class ReusableObject : public engine::Component {
  COMPONENT_TYPE(ReusableObject)

 public:
  // Registers a component type for data files and lets pools read its `id` from a template.
  template <class T>
  static void RegisterType() {
    engine::ComponentRegistry::Register<T>();
    AddTypeName(T::TYPE_NAME);
  }
  // The `id` of the reusable component at the root of a template; empty when it has none.
  static std::string ReadTemplateId(const engine::Prefab& templateObject);

  const std::string& Id() const { return id_; }
  const PoolTemplate& GetTemplate() const { return template_; }
  void SetTemplate(PoolTemplate templateObject) { template_ = std::move(templateObject); }

  // Each time the instance is handed out, also right after it was created.
  virtual void OnStart() {}
  // Each time the instance is parked.
  virtual void OnRecycle() {}

  void ReadFields(engine::FieldReader& fields) override;

 private:
  friend class ObjectPool;
  static void AddTypeName(std::string_view typeName);

  std::string id_;
  PoolTemplate template_;
  bool parked_ = false;  // lets the pool refuse to park one instance twice
};
