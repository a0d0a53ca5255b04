#pragma once
// Hands out scene objects made from templates and parks them again when they are done, instead
// of creating and destroying them. A concrete pool adds its own set-up in Init and lists in scene
// data which templates to create ahead of time.

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "kernel/pool/ReusableObject.h"

class ObjectPool : public engine::Component {
 public:
  struct PooledTemplate {
    PoolTemplate templateObject;
    int32_t poolSize = 0;
  };
  struct DelayedRecycle {
    engine::Handle<engine::GameObject> target;
    float timer;
    bool realtime;  // counts unscaled time
  };

  // The instance parked longest ago, or a new one; parented under `parent` (local values kept).
  engine::GameObject* GetObject(const PoolTemplate& templateObject, engine::GameObject* parent);
  engine::GameObject* GetObject(const std::string& id, engine::GameObject* parent);
  // Parks the instance now. An instance already parked, or with a delayed recycle pending, is
  // left alone: parking it twice would hand it to two holders.
  void Recycle(engine::GameObject& instance);
  // Parks it after `delay` seconds of game time, or of unscaled time when `realtime` is set.
  void Recycle(engine::GameObject& instance, float delay, bool realtime);
  void InitPoolForTemplate(const PoolTemplate& templateObject, int32_t count);
  std::optional<PooledTemplate> GetPooledTemplate(int index) const;

  // "pooledTemplates": [{ "template": "prefabs/Gem.json", "poolSize": 20 }, ...]
  void ReadFields(engine::FieldReader& fields) override;

 protected:
  // Concrete pools that override these call the base.
  void OnFirstFrame() override;
  void OnFrame() override;
  virtual void Init() = 0;

 private:
  using ParkedList = std::deque<engine::Handle<engine::GameObject>>;

  void InitPool();
  engine::GameObject* HandOut(const std::shared_ptr<ParkedList>& parked, const PoolTemplate& templateObject,
                              engine::GameObject* parent);
  engine::GameObject* CreateInstance(const PoolTemplate& templateObject);
  void Park(engine::GameObject& instance);
  std::shared_ptr<ParkedList>& ListOf(const PoolTemplate& templateObject);
  void RegisterId(const std::string& id, const PoolTemplate& templateObject);
  bool HasDelayedRecycle(const engine::GameObject& instance) const;

  std::vector<PooledTemplate> pooledTemplates_;
  std::map<const engine::Prefab*, std::shared_ptr<ParkedList>> poolByObject_;
  std::map<std::string, std::shared_ptr<ParkedList>> poolById_;  // the same lists as poolByObject_
  std::map<std::string, PoolTemplate> idToTemplate_;
  std::vector<DelayedRecycle> delayedRecycles_;
};
