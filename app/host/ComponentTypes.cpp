#include "app/host/ComponentTypes.h"

#include "kernel/console/ConsoleComponents.h"

void RegisterComponentTypes() { RegisterConsoleComponents(); }
