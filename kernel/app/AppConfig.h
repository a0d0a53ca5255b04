#pragma once
// The application's configuration asset ("config/AppConfig.json"); the member initialisers are
// the asset's documented defaults.

#include <cstdint>
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/tween/AnimationCurve.h"
#include "kernel/app/AppStore.h"
#include "kernel/app/JoystickConfig.h"

namespace engine {
class FieldReader;
}

struct AppConfig {
  static constexpr const char* ASSET_PATH = "config/AppConfig.json";

  AppStore targetStore = AppStore::UNDEFINED;
  std::string iOSAppId;
  bool ads = true;
  bool bannerAds = true;
  bool crossPromotion = true;
  int32_t crossPromotionLevelIncrement = 2;
  bool requireInternetConnection = false;
  glm::vec4 transitionColor{0, 0, 0, 0};  // alpha ignored
  glm::vec4 signatureColor{0.08f, 0.4f, 1, 1};
  engine::AnimationCurve elasticEase;  // the interface's elastic pop-in; set in the asset
  std::string instagramId = "qorvane_games";
  std::vector<std::string> additionalShaderVariantCollections;
  bool disableDomainReloading = true;  // an editor setting; the game never reads it
  JoystickConfig joystickConfig;
  bool recordMode = false;             // never consulted: see RecordMode()
  bool debugDraw = true;
  bool cursor = false;

  // Only a build for a known store may block play for want of a connection.
  bool RequireInternetConnection() const { return targetStore != AppStore::UNDEFINED && requireInternetConnection; }
  bool RecordMode() const { return false; }

  void ReadFields(const engine::FieldReader& fields);
};
