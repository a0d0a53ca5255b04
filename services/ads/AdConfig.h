#pragma once
// The game's interstitial pacing: the base values, so an interstitial may follow every level
// from the first on.

#include "services/ads/AdConfigBase.h"

class AdConfig : public AdConfigBase {
  COMPONENT_TYPE(AdConfig)
};
