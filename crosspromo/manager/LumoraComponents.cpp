/*
 * Makes the manager and the ad view known to the registry that scene data uses.
 */
#include "crosspromo/manager/LumoraComponents.h"

#include "crosspromo/manager/LumoraAd.h"
#include "crosspromo/manager/LumoraAdManager.h"
#include "engine/data/ComponentRegistry.h"

void RegisterLumoraComponents() {
  engine::ComponentRegistry::Register<LumoraAdManager>();
  engine::ComponentRegistry::Register<LumoraAd>();
}
