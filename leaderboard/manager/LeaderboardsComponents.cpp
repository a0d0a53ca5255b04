/*
 * Adds LeaderboardsManager to the component registry so that scene data can name it.
 */
#include "leaderboard/manager/LeaderboardsComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "leaderboard/manager/LeaderboardsManager.h"

void RegisterLeaderboardsComponents() { engine::ComponentRegistry::Register<LeaderboardsManager>(); }
