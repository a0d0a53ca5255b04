/*
 * Calls the registration function of each module in turn, so that component type names in scene
 * and prefab data can be turned into objects. It keeps no state of its own and does not see
 * whether a registration succeeded. GameHost::Run calls it before it loads the first scene, and
 * the run benchmarks call it before they load a scene or prefab, because a type has to be known by
 * the time data names it. A module with new component types needs its include above and its call
 * in the list below.
 */
#include "app/host/ComponentTypes.h"

#include "crosspromo/manager/LumoraComponents.h"
#include "devtools/DevToolsComponents.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/render/RenderComponents.h"
#include "engine/ui/UiComponents.h"
#include "engine/video/VideoComponents.h"
#include "gameplay/collectibles/CollectibleComponents.h"
#include "gameplay/obstacles/ObstacleComponents.h"
#include "gameplay/palette/PaletteComponents.h"
#include "gameplay/pool/LevelPoolComponents.h"
#include "gameplay/run/RunComponents.h"
#include "gameplay/score/ScoreComponents.h"
#include "gameplay/scenery/SceneryComponents.h"
#include "gameplay/triggers/TriggerComponents.h"
#include "gameplay/worlds/WorldComponents.h"
#include "kernel/audio/AudioComponents.h"
#include "kernel/console/ConsoleComponents.h"
#include "kernel/input/InputComponents.h"
#include "kernel/palettes/PaletteComponents.h"
#include "kernel/preferences/PreferencesComponents.h"
#include "kernel/save/SaveComponents.h"
#include "kernel/sessions/SessionComponents.h"
#include "kernel/startup/KernelComponents.h"
#include "kernel/vibration/VibrationComponents.h"
#include "leaderboard/manager/LeaderboardsComponents.h"
#include "leaderboard/panel/LeaderboardsPanelComponents.h"
#include "metagame/chestroom/ChestRoomComponents.h"
#include "metagame/daily/DailyComponents.h"
#include "metagame/roadmap/RoadMapComponents.h"
#include "metagame/roulette/RouletteComponents.h"
#include "metagame/skins/SkinsComponents.h"
#include "progression/challenges/ChallengeComponents.h"
#include "progression/gems/GemComponents.h"
#include "progression/levels/LevelComponents.h"
#include "progression/offers/OfferComponents.h"
#include "progression/score/ScoreComponents.h"
#include "services/ads/AdComponents.h"
#include "services/analytics/AnalyticsComponents.h"
#include "services/cloudsave/CloudSaveComponents.h"
#include "services/connectivity/ConnectivityComponents.h"
#include "services/notifications/NotificationComponents.h"
#include "services/sharing/SharingComponents.h"
#include "ui/framework/FrameworkComponents.h"
#include "ui/game/UiGameComponents.h"

// The run benchmarks call this once for each engine they set up, several times in one process, so
// a registration added here has to tolerate being repeated.
void RegisterComponentTypes() {
  RegisterKernelComponents();
  RegisterPreferencesComponents();
  RegisterSaveComponents();
  RegisterSessionComponents();
  RegisterConsoleComponents();
  engine::RegisterRenderComponents();
  engine::RegisterUiComponents();
  engine::RegisterVideoComponents();
  RegisterUiFrameworkComponents();
  RegisterUiGameComponents();
  engine::RegisterPhysicsComponents();
  RegisterInputComponents();
  RegisterAudioComponents();
  RegisterVibrationComponents();
  // Not the same function as gameplay::RegisterPaletteComponents further down. Only the qualifier
  // tells them apart: without it the later call would run this one twice and leave the gameplay
  // palette types unregistered.
  RegisterPaletteComponents();
  RegisterSkinsComponents();
  RegisterChestRoomComponents();
  RegisterRouletteComponents();
  RegisterDailyComponents();
  RegisterRoadMapComponents();
  RegisterLeaderboardsComponents();
  RegisterLeaderboardsPanelComponents();
  RegisterLevelComponents();
  RegisterOfferComponents();
  RegisterGemComponents();
  // Shares its name with gameplay::RegisterScoreComponents, which registers separately below; both
  // calls are needed.
  RegisterScoreComponents();
  RegisterChallengeComponents();
  RegisterAnalyticsComponents();
  RegisterAdComponents();
  RegisterNotificationComponents();
  RegisterSharingComponents();
  RegisterConnectivityComponents();
  gameplay::RegisterObstacleComponents();
  gameplay::RegisterLevelPoolComponents();
  gameplay::RegisterCollectibleComponents();
  gameplay::RegisterTriggerComponents();
  gameplay::RegisterRunComponents();
  gameplay::RegisterScoreComponents();
  gameplay::RegisterWorldComponents();
  gameplay::RegisterSceneryComponents();
  gameplay::RegisterPaletteComponents();
  RegisterCloudSaveComponents();
  RegisterLumoraComponents();
  RegisterDevToolsComponents();
}
