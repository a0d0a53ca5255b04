#include "kernel/input/InputComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "kernel/input/Input.h"

void RegisterInputComponents() { engine::ComponentRegistry::Register<Input>(); }
