/*
 * Hands six component types to the engine's registry: the manager, the screen with its pages
 * manager, cells and tab buttons, and the notification controller; the template arguments need the
 * full types, hence the includes.
 */
#include "metagame/skins/SkinsComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "metagame/skins/SkinsManager.h"
#include "metagame/skins/SkinsMenu.h"
#include "metagame/skins/SkinsMenuPageElement.h"
#include "metagame/skins/SkinsMenuPagesManager.h"
#include "metagame/skins/SkinsMenuTabButton.h"
#include "metagame/skins/SkinsNotificationController.h"

void RegisterSkinsComponents() {
  engine::ComponentRegistry::Register<SkinsManager>();
  engine::ComponentRegistry::Register<SkinsMenu>();
  engine::ComponentRegistry::Register<SkinsMenuPagesManager>();
  engine::ComponentRegistry::Register<SkinsMenuPageElement>();
  engine::ComponentRegistry::Register<SkinsMenuTabButton>();
  engine::ComponentRegistry::Register<SkinsNotificationController>();
}
