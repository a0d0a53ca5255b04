#pragma once
// Paces interstitials: the interval between two and the first level after which one may come.

#include <cstdint>

#include "engine/scene/Component.h"

class AdConfigBase : public engine::Component {
 public:
  static constexpr float INTERSTITIAL_AD_INTERVAL = 0;
  static constexpr int32_t INTERSTITIAL_AD_START_LEVEL = 0;

  static engine::Handle<AdConfigBase> instance;

  virtual float GetInterstitialAdInterval() const { return INTERSTITIAL_AD_INTERVAL; }
  virtual int32_t GetInterstitialAdStartLevel() const { return INTERSTITIAL_AD_START_LEVEL; }

 protected:
  void OnCreate() override;
};
