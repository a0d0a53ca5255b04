#pragma once
// Publishes the common menus' configuration. Without a configuration in scene data it reads the
// shipped asset; a missing or damaged asset gives the defaults.
#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "ui/game/common/CommonUiConfig.h"

class CommonUi final : public engine::Component {
  COMPONENT_TYPE(CommonUi)
 public:
  static engine::Handle<CommonUi> instance;

  std::shared_ptr<const CommonUiConfig> config;

  const CommonUiConfig& Config() const { return *config; }
  bool ShouldShowLevelRewardsMultiplier() const { return config->showLevelRewardsMultiplier; }
  // The published configuration, or the defaults while none is published.
  static const CommonUiConfig& Current();

  void ReadFields(engine::FieldReader& fields) override;

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;

 private:
  std::string configPath_ = CommonUiConfig::ASSET_PATH;
};
