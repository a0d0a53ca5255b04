/*
 * Makes the debug console, its shortcuts and its log window known to the engine's component
 * registry, one type at a time.
 */
#include "kernel/console/ConsoleComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "kernel/console/ConsoleLogWindow.h"
#include "kernel/console/DebugConsole.h"
#include "kernel/console/DebugShortcuts.h"

void RegisterConsoleComponents() {
  engine::ComponentRegistry::Register<DebugConsole>();
  engine::ComponentRegistry::Register<DebugShortcuts>();
  engine::ComponentRegistry::Register<ConsoleLogWindow>();
}
