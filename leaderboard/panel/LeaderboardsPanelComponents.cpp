/*
 * Makes the panel and its two kinds of row known to the component registry. The rows' shared base
 * is not registered, as its protected constructor bars creating one.
 */
#include "leaderboard/panel/LeaderboardsPanelComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "leaderboard/panel/Leaderboards.h"
#include "leaderboard/panel/LeaderboardsElementPlayer.h"
#include "leaderboard/panel/LeaderboardsElementRival.h"
#include "ui/game/common/MenuServices.h"

void RegisterLeaderboardsPanelComponents() {
  engine::ComponentRegistry::Register<Leaderboards>();
  engine::ComponentRegistry::Register<LeaderboardsElementPlayer>();
  engine::ComponentRegistry::Register<LeaderboardsElementRival>();
}
