/*
 * Makes Input and QJoystick known to the component registry, so scene data can name them.
 */
#include "kernel/input/InputComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "kernel/input/Input.h"
#include "kernel/input/QJoystick.h"

void RegisterInputComponents() {
  engine::ComponentRegistry::Register<Input>();
  engine::ComponentRegistry::Register<QJoystick>();
}
