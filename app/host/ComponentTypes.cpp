#include "app/host/ComponentTypes.h"

#include "engine/render/RenderComponents.h"
#include "kernel/console/ConsoleComponents.h"
#include "kernel/input/InputComponents.h"

void RegisterComponentTypes() {
  RegisterConsoleComponents();
  engine::RegisterRenderComponents();
  RegisterInputComponents();
}
