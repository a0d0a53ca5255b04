/*
 * Loads the configuration at creation but publishes the component only at the first frame; until
 * then Current returns the defaults.
 */
#include "ui/game/common/CommonUi.h"

#include "engine/data/ConfigAsset.h"
#include "engine/data/FieldReader.h"
#include "kernel/app/Singleton.h"

engine::Handle<CommonUi> CommonUi::instance;

void CommonUi::ReadFields(engine::FieldReader& fields) { fields.Read("config", configPath_); }

void CommonUi::OnCreate() {
  auto loaded = engine::LoadConfigAsset<CommonUiConfig>(configPath_);
  // Set even when loading fails, so Config can dereference it without a check.
  config = std::make_shared<const CommonUiConfig>(loaded ? std::move(*loaded) : CommonUiConfig{});
}

void CommonUi::OnFirstFrame() { Singleton::SetInstance(this, instance); }

const CommonUiConfig& CommonUi::Current() {
  static const CommonUiConfig defaults;
  return instance ? instance->Config() : defaults;
}
