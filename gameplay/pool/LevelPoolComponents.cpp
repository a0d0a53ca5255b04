/*
 * Enters LevelPool in the component registry, so that scene data can create it.
 */
#include "gameplay/pool/LevelPoolComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "gameplay/pool/LevelPool.h"

namespace gameplay {

void RegisterLevelPoolComponents() { engine::ComponentRegistry::Register<LevelPool>(); }

}  // namespace gameplay
