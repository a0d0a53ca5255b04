/*
 * Trigger and Triggerable are not registered themselves: their constructors are protected, so they
 * serve as bases. A new component type needs its own line here before data that names it is read.
 */
#include "gameplay/triggers/TriggerComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "gameplay/triggers/ColliderTrigger.h"
#include "gameplay/triggers/DisableOnTrigger.h"
#include "gameplay/triggers/MovingObject.h"
#include "gameplay/triggers/RetainRotation.h"
#include "gameplay/triggers/RotatingObject.h"

namespace gameplay {

void RegisterTriggerComponents() {
  engine::ComponentRegistry::Register<ColliderTrigger>();
  engine::ComponentRegistry::Register<DisableOnTrigger>();
  engine::ComponentRegistry::Register<MovingObject>();
  engine::ComponentRegistry::Register<RotatingObject>();
  engine::ComponentRegistry::Register<RetainRotation>();
}

}  // namespace gameplay
