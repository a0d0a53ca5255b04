/*
 * Makes the gem balance component available to scene data.
 */
#include "progression/gems/GemComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "progression/gems/GemManager.h"

void RegisterGemComponents() { engine::ComponentRegistry::Register<GemManager>(); }
