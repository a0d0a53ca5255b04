/*
 * Serves application settings through static getters that read one shared configuration. OnCreate
 * loads the asset and publishes it with SetCurrentConfig; until then, or after a null is set, the
 * getters answer from built-in defaults. Getters that return references point into the
 * configuration in force, so callers should not hold them across a change of it.
 */
#include "kernel/app/App.h"

#include "engine/data/ConfigAsset.h"

namespace {
std::shared_ptr<const AppConfig>& CurrentConfig() {
  // A local static is built on first use, so the getters work even during the start-up of other
  // static objects.
  static std::shared_ptr<const AppConfig> current;
  return current;
}
}  // namespace

void App::SetCurrentConfig(std::shared_ptr<const AppConfig> config) { CurrentConfig() = std::move(config); }

const AppConfig& App::Current() {
  // Static because a reference to it is returned; a local object would be gone by then.
  static const AppConfig defaults;
  const auto& current = CurrentConfig();
  return current ? *current : defaults;
}

void App::ReadFields(engine::FieldReader& fields) { fields.Read("config", configPath_); }

void App::OnCreate() {
  // A damaged asset is logged by the loader; the game then runs on the defaults.
  auto loaded = engine::LoadConfigAsset<AppConfig>(configPath_);
  config_ = std::make_shared<const AppConfig>(loaded ? *loaded : AppConfig{});
  SetCurrentConfig(config_);
}

App::Store App::GetTargetStore() { return Current().targetStore; }
bool App::AreAdsEnabled() { return Current().ads; }
// Banners need both switches: bannerAds has no effect while ads is off.
bool App::AreBannerAdsEnabled() { return Current().ads && Current().bannerAds; }
bool App::IsCrossPromotionEnabled() { return Current().crossPromotion; }
int32_t App::GetCrossPromotionLevelIncrement() { return Current().crossPromotionLevelIncrement; }
const std::string& App::GetIOSAppId() { return Current().iOSAppId; }
bool App::RequireInternetConnection() { return Current().RequireInternetConnection(); }
glm::vec4 App::GetTransitionColor() { return Current().transitionColor; }
glm::vec4 App::GetSignatureColor() { return Current().signatureColor; }
const engine::AnimationCurve& App::GetUiElasticEase() { return Current().elasticEase; }
const std::string& App::GetInstagramId() { return Current().instagramId; }
const std::vector<std::string>& App::GetAdditionalShaderVariantCollections() {
  return Current().additionalShaderVariantCollections;
}
bool App::IsRecordMode() { return Current().RecordMode(); }
bool App::IsDebugDrawEnabled() { return Current().debugDraw; }
bool App::IsCursorEnabled() { return Current().cursor; }
const JoystickConfig& App::GetJoystickConfig() { return Current().joystickConfig; }
