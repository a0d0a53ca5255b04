/*
 * Adds the vibration component's type to the engine's registry of components.
 */
#include "kernel/vibration/VibrationComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "kernel/vibration/VibrationManager.h"

void RegisterVibrationComponents() { engine::ComponentRegistry::Register<VibrationManager>(); }
