#pragma once
// The cloud-save backend contract. While an implementation exists and says it is available,
// GameSave reads every file from it and sends every save to it as well as to the local queue;
// the loading queue starts its LoadAll and waits for its InitialWait before loading is done.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

class CloudSaveManagerBase : public engine::Component {
 public:
  static engine::Handle<CloudSaveManagerBase> instance;

  virtual bool IsCloudSaveAvailable() = 0;
  virtual void LoadAll(bool networkOnly) = 0;
  // True means GetSaveData gives a non-empty image for that name.
  virtual bool Exists(std::string_view fileName) = 0;
  virtual void Delete(std::string_view fileName) = 0;
  // The image last given to Save for that name (version first); empty when absent.
  virtual std::optional<std::vector<uint8_t>> GetSaveData(std::string_view fileName) = 0;
  virtual void Save(std::string_view fileName, const std::vector<uint8_t>& data) = 0;
  // Must end; the loading queue waits for it.
  virtual engine::Routine InitialWait() = 0;

 protected:
  // Implementations that override OnCreate call this first.
  void OnCreate() override;
};
