/*
 * One function hands the interface's component types to the engine's registry, one template call
 * per type. The types are template arguments, so the list is fixed at compile time and each name
 * must be declared by one of the headers above. A new component of this part of the interface
 * therefore needs both its header and a line in the function. The framework widgets, such as the
 * frame-rate meter and the loading screen, are not in this list.
 */
#include "ui/game/UiGameComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "ui/game/challenges/ChallengeBoxes.h"
#include "ui/game/chestroom/ChestRoomChestController.h"
#include "ui/game/chestroom/ChestRoomMenu.h"
#include "ui/game/chestroom/ChestRoomSpecialRewardController.h"
#include "ui/game/challenges/ChallengeStartMenu.h"
#include "ui/game/challenges/ChallengesMenu.h"
#include "ui/game/challenges/ChallengesNotificationController.h"
#include "ui/game/common/AdBar.h"
#include "ui/game/common/CommonUi.h"
#include "ui/game/common/UiButton.h"
#include "ui/game/daily/DailyMissionItem.h"
#include "ui/game/daily/DailyMissionsMenu.h"
#include "ui/game/daily/DailyRewardItem.h"
#include "ui/game/daily/DailyRewardMenu.h"
#include "ui/game/inventory/GemGroup.h"
#include "ui/game/inventory/InventoryEffectsManager.h"
#include "ui/game/inventory/KeyGroup.h"
#include "ui/game/manager/UiManager.h"
#include "ui/game/menus/BonusWinMenu.h"
#include "ui/game/menus/FailMenu.h"
#include "ui/game/menus/InGameMenu.h"
#include "ui/game/menus/MessageBox.h"
#include "ui/game/menus/ProgressBar.h"
#include "ui/game/menus/RateOffer.h"
#include "ui/game/menus/SettingsMenu.h"
#include "ui/game/menus/StartMenu.h"
#include "ui/game/menus/StartOverlay.h"
#include "ui/game/menus/WinMenu.h"
#include "ui/game/roulette/RouletteMenu.h"
#include "ui/game/roulette/RoulettePart.h"

void RegisterUiGameComponents() {
  using engine::ComponentRegistry;
  ComponentRegistry::Register<UiManager>();
  ComponentRegistry::Register<CommonUi>();
  ComponentRegistry::Register<AdBar>();
  ComponentRegistry::Register<UiButton>();
  ComponentRegistry::Register<GemGroup>();
  ComponentRegistry::Register<KeyGroup>();
  ComponentRegistry::Register<InventoryEffectsManager>();
  ComponentRegistry::Register<StartMenu>();
  ComponentRegistry::Register<StartOverlay>();
  ComponentRegistry::Register<InGameMenu>();
  // BonusLevelGroup has no header of its own name among the includes; its declaration arrives
  // through one of the others, so removing a header that looks unused can break this line.
  ComponentRegistry::Register<BonusLevelGroup>();
  ComponentRegistry::Register<ProgressBar>();
  // LevelNumberIndicator likewise comes in through a header named after something else.
  ComponentRegistry::Register<LevelNumberIndicator>();
  ComponentRegistry::Register<WinMenu>();
  ComponentRegistry::Register<BonusWinMenu>();
  ComponentRegistry::Register<FailMenu>();
  ComponentRegistry::Register<SettingsMenu>();
  ComponentRegistry::Register<MessageBox>();
  ComponentRegistry::Register<RateOffer>();
  ComponentRegistry::Register<DailyMissionsMenu>();
  ComponentRegistry::Register<DailyMissionItem>();
  ComponentRegistry::Register<DailyRewardMenu>();
  ComponentRegistry::Register<DailyRewardItem>();
  ComponentRegistry::Register<ChallengesMenu>();
  // This type and the next two are all declared in ChallengeBoxes.h.
  ComponentRegistry::Register<ChallengesMenuChallengeBox>();
  ComponentRegistry::Register<ChallengesMenuVideoLockBox>();
  // A pure marker without fields or methods of its own, yet still a component type and registered
  // like the rest.
  ComponentRegistry::Register<ChallengesMenuListElement>();
  ComponentRegistry::Register<ChallengeStartMenu>();
  ComponentRegistry::Register<ChallengesNotificationController>();
  ComponentRegistry::Register<ChestRoomMenu>();
  ComponentRegistry::Register<ChestRoomChestController>();
  ComponentRegistry::Register<ChestRoomSpecialRewardController>();
  ComponentRegistry::Register<RouletteMenu>();
  ComponentRegistry::Register<RoulettePart>();
}
