/*
 * Registers the gem through ReusableObject, as a pooled type, and the key directly as a plain
 * component.
 */
#include "gameplay/collectibles/CollectibleComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "gameplay/collectibles/GemController.h"
#include "gameplay/collectibles/KeyController.h"

namespace gameplay {

void RegisterCollectibleComponents() {
  ReusableObject::RegisterType<GemController>();
  engine::ComponentRegistry::Register<KeyController>();
}

}  // namespace gameplay
