#pragma once
// Holds the progression's configuration asset for the progression managers. Without a
// configuration in scene data it reads the shipped asset.

#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "progression/levels/ProgressionConfig.h"

class Progression : public engine::Component {
  COMPONENT_TYPE(Progression)

 public:
  static engine::Handle<Progression> instance;

  // Never null once created: a missing or damaged asset gives the defaults.
  std::shared_ptr<const ProgressionConfig> config;

  // `config`: the asset path of the configuration.
  void ReadFields(engine::FieldReader& fields) override;

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;

 private:
  std::string configPath_ = ProgressionConfig::ASSET_PATH;
};
