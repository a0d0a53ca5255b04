#include "metagame/skins/SkinsComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "metagame/skins/SkinsManager.h"

void RegisterSkinsComponents() { engine::ComponentRegistry::Register<SkinsManager>(); }
