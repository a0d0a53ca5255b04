/*
 * Makes the holder of the progression configuration and the level manager available to scene data.
 */
#include "progression/levels/LevelComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "progression/levels/LevelManager.h"
#include "progression/levels/Progression.h"

void RegisterLevelComponents() {
  engine::ComponentRegistry::Register<Progression>();
  engine::ComponentRegistry::Register<LevelManager>();
}
