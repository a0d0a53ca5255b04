/*
 * Registers the roadside generator and the track markers with the component registry; another
 * scenery component would need its own line here.
 */
#include "gameplay/scenery/SceneryComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "gameplay/scenery/EnvironmentDecorationsGenerator.h"
#include "gameplay/scenery/MarkersController.h"

namespace gameplay {

void RegisterSceneryComponents() {
  engine::ComponentRegistry::Register<EnvironmentDecorationsGenerator>();
  engine::ComponentRegistry::Register<MarkersController>();
}

}  // namespace gameplay
