/*
 * Adds the four concrete component types to the engine's registry in one call;
 * AnalyticsExtensionsBase is left out because it is abstract and cannot be created.
 */
#include "services/analytics/AnalyticsComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "services/analytics/AbTest.h"
#include "services/analytics/Analytics.h"
#include "services/analytics/AnalyticsExtensions.h"
#include "services/analytics/RemoteConfigManager.h"

void RegisterAnalyticsComponents() {
  engine::ComponentRegistry::Register<Analytics>();
  engine::ComponentRegistry::Register<AnalyticsExtensions>();
  engine::ComponentRegistry::Register<RemoteConfigManager>();
  engine::ComponentRegistry::Register<AbTest>();
}
