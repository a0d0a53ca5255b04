/*
 * Makes RoadMapManager known to the component registry, so scene data can create it.
 */
#include "gameplay/worlds/WorldComponents.h"

#include "gameplay/worlds/RoadMapManager.h"
#include "kernel/pool/ReusableObject.h"

namespace gameplay {

void RegisterWorldComponents() { engine::ComponentRegistry::Register<RoadMapManager>(); }

}  // namespace gameplay
