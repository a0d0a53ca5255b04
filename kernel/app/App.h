#pragma once
// Carries the application's configuration asset and answers every question about it through
// static getters. Until the App component is created the getters answer with the asset's
// defaults.

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "kernel/app/AppConfig.h"

class App : public engine::Component {
  COMPONENT_TYPE(App)

 public:
  using Store = AppStore;
  static constexpr const char* DEFAULT_LANGUAGE = "English";

  // Publishes a configuration; the App component does so at its creation.
  static void SetCurrentConfig(std::shared_ptr<const AppConfig> config);

  static Store GetTargetStore();
  static bool AreAdsEnabled();
  static bool AreBannerAdsEnabled();
  static bool IsCrossPromotionEnabled();
  static int32_t GetCrossPromotionLevelIncrement();
  static const std::string& GetIOSAppId();
  static bool RequireInternetConnection();
  static glm::vec4 GetTransitionColor();
  static glm::vec4 GetSignatureColor();
  static const engine::AnimationCurve& GetUiElasticEase();
  static const std::string& GetInstagramId();
  static const std::vector<std::string>& GetAdditionalShaderVariantCollections();
  static bool IsRecordMode();
  static bool IsDebugDrawEnabled();
  static bool IsCursorEnabled();
  static const JoystickConfig& GetJoystickConfig();
  static std::string GetDefaultLanguage() { return DEFAULT_LANGUAGE; }

  // The asset path of `config` in scene data; the shipped asset when absent.
  void ReadFields(engine::FieldReader& fields) override;

 protected:
  void OnCreate() override;

 private:
  static const AppConfig& Current();

  std::string configPath_ = AppConfig::ASSET_PATH;
  std::shared_ptr<const AppConfig> config_;
};
