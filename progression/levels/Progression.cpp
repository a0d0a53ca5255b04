#include "progression/levels/Progression.h"

#include "engine/data/ConfigAsset.h"
#include "engine/data/FieldReader.h"
#include "kernel/app/Singleton.h"

engine::Handle<Progression> Progression::instance;

void Progression::ReadFields(engine::FieldReader& fields) { fields.Read("config", configPath_); }

void Progression::OnCreate() {
  // A damaged asset is logged by the loader; progression then runs on the defaults.
  auto loaded = engine::LoadConfigAsset<ProgressionConfig>(configPath_);
  config = std::make_shared<const ProgressionConfig>(loaded ? std::move(*loaded) : ProgressionConfig{});
}

void Progression::OnFirstFrame() { Singleton::SetInstance(this, instance); }
