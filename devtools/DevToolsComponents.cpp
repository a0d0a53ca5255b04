#include "devtools/DevToolsComponents.h"

#include "devtools/DebugLineManager.h"
#include "devtools/DebugTextManager.h"
#include "engine/data/ComponentRegistry.h"

void RegisterDevToolsComponents() {
  engine::ComponentRegistry::Register<QInternal::DebugLineManager>();
  engine::ComponentRegistry::Register<QInternal::DebugTextManager>();
}
