/*
 * Registers the road map's three component types, the pooled chunk through ReusableObject and the
 * other two directly with the component registry.
 */
#include "metagame/roadmap/RoadMapComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "metagame/roadmap/RoadMap.h"
#include "metagame/roadmap/RoadMapChunk.h"
#include "metagame/roadmap/RoadMapLevelButton.h"

void RegisterRoadMapComponents() {
  engine::ComponentRegistry::Register<RoadMap>();
  engine::ComponentRegistry::Register<RoadMapLevelButton>();
  ReusableObject::RegisterType<RoadMapChunk>();
}
