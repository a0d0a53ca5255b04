/*
 * Enters the single component type Preferences in the engine's component registry.
 */
#include "kernel/preferences/PreferencesComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "kernel/preferences/Preferences.h"

void RegisterPreferencesComponents() { engine::ComponentRegistry::Register<Preferences>(); }
