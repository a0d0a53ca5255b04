/*
 * Registers the chest room manager with the engine's component registry.
 */
#include "metagame/chestroom/ChestRoomComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "metagame/chestroom/ChestRoomManager.h"

void RegisterChestRoomComponents() { engine::ComponentRegistry::Register<ChestRoomManager>(); }
