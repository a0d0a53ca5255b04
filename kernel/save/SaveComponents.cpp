/*
 * Makes GameSaveManager known to the engine's component registry when called.
 */
#include "kernel/save/SaveComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "kernel/save/GameSaveManager.h"

void RegisterSaveComponents() { engine::ComponentRegistry::Register<Internal::GameSaveManager>(); }
