#include "devtools/DevToolsComponents.h"

#include "devtools/DebugLineManager.h"
#include "devtools/DebugTextManager.h"
#include "devtools/Tunable.h"
#include "devtools/TunableManager.h"
#include "engine/data/ComponentRegistry.h"

void RegisterDevToolsComponents() {
  engine::ComponentRegistry::Register<QInternal::DebugLineManager>();
  engine::ComponentRegistry::Register<QInternal::DebugTextManager>();
  engine::ComponentRegistry::Register<Tunable>();
  engine::ComponentRegistry::Register<TunableManager>();
}
