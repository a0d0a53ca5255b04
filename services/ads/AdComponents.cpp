/*
 * Makes the pacing configuration, the ad scheduler and the provider interface known to the
 * component registry for scene data.
 */
#include "services/ads/AdComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "services/ads/AdConfig.h"
#include "services/ads/AdManager.h"
#include "services/ads/AdProviderInterface.h"

void RegisterAdComponents() {
  engine::ComponentRegistry::Register<AdConfig>();
  engine::ComponentRegistry::Register<AdManager>();
  engine::ComponentRegistry::Register<AdProviderInterface>();
}
