/*
 * Copies the configuration asset into AppConfig and the nested joystick settings, one key per
 * member. Values are stored as read; rules that combine them, such as needing both a known store
 * and the flag before a connection is required, stay in AppConfig's getters.
 */
#include "kernel/app/AppConfig.h"

#include "engine/data/FieldReader.h"

void AppConfig::ReadFields(const engine::FieldReader& fields) {
  fields.Read("targetStore", targetStore);
  fields.Read("iOSAppId", iOSAppId);
  fields.Read("ads", ads);
  fields.Read("bannerAds", bannerAds);
  fields.Read("crossPromotion", crossPromotion);
  fields.Read("crossPromotionLevelIncrement", crossPromotionLevelIncrement);
  fields.Read("requireInternetConnection", requireInternetConnection);
  fields.Read("transitionColor", transitionColor);
  fields.Read("signatureColor", signatureColor);
  // The curve and the joystick settings are nested objects with their own ReadFields, so each is
  // entered only when its key exists; otherwise the member keeps its present value.
  if (fields.Has("elasticEase")) elasticEase.ReadFields(fields.Child("elasticEase"));
  fields.Read("instagramId", instagramId);
  fields.Read("additionalShaderVariantCollections", additionalShaderVariantCollections);
  fields.Read("disableDomainReloading", disableDomainReloading);
  if (fields.Has("joystickConfig")) joystickConfig.ReadFields(fields.Child("joystickConfig"));
  fields.Read("recordMode", recordMode);
  fields.Read("debugDraw", debugDraw);
  fields.Read("cursor", cursor);
}

void JoystickConfig::ReadFields(const engine::FieldReader& fields) {
  fields.Read("enabled", enabled);
  fields.Read("dynamic", dynamic);
  fields.Read("radius", radius);
  fields.Read("deadZone", deadZone);
  fields.Read("show", show);
  fields.Read("alpha", alpha);
}
