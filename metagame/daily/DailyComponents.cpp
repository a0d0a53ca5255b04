/*
 * Registers the four daily component types with the engine's component registry, which has to
 * happen before anything looks these types up there.
 */
#include "metagame/daily/DailyComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "metagame/daily/Daily.h"
#include "metagame/daily/DailyMissions.h"
#include "metagame/daily/DailyMissionsManager.h"
#include "metagame/daily/DailyReward.h"

void RegisterDailyComponents() {
  engine::ComponentRegistry::Register<Daily>();
  engine::ComponentRegistry::Register<DailyMissionsManager>();
  engine::ComponentRegistry::Register<DailyMissions>();
  engine::ComponentRegistry::Register<DailyReward>();
}
