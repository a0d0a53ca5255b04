/*
 * Makes one registry call per component type; a further session component needs its own line here.
 */
#include "kernel/sessions/SessionComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "kernel/sessions/RetentionManager.h"
#include "kernel/sessions/SessionManager.h"

void RegisterSessionComponents() {
  engine::ComponentRegistry::Register<SessionManager>();
  engine::ComponentRegistry::Register<RetentionManager>();
}
