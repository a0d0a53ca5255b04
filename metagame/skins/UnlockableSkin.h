#pragma once
// One skin of a pack. The records of the skins configuration are the live state: the skins
// manager changes `locked` and `selectedOnce` on these very records, so whoever holds a skin sees
// whether it is won and whether it was ever worn. An unlocked skin never worn counts as new.

#include <memory>
#include <string>

namespace engine {
class Prefab;
class FieldReader;
}  // namespace engine

class UnlockableSkin {
 public:
  UnlockableSkin() = default;
  UnlockableSkin(std::string id, std::string skinTemplatePath) : id(std::move(id)), skinTemplatePath(std::move(skinTemplatePath)) {}

  std::string id;
  // The prefab worn or shown: children "Model" and "UI", and for a ball also "Dead" and "Effects".
  std::string skinTemplatePath;
  bool locked = false;
  bool selectedOnce = false;

  const std::string& GetId() const { return id; }
  // Loaded on first use and shared; none (with a logged error) when the prefab is bad.
  std::shared_ptr<const engine::Prefab> GetSkinTemplate() const;
  bool IsLocked() const { return locked; }
  bool IsSelectedOnce() const { return selectedOnce; }
  void SetLocked(bool value) { locked = value; }
  void SetSelectedOnce(bool value) { selectedOnce = value; }

  // { "id": "default", "skinTemplate": "prefabs/skins/ball/Default.json" }
  void ReadFields(const engine::FieldReader& fields);
};
