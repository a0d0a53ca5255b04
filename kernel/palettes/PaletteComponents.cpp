/*
 * Enters PaletteManager and ColoredElement, the scene-facing types of the palette code, in the
 * engine's component registry.
 */
#include "kernel/palettes/PaletteComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "kernel/palettes/ColoredElement.h"
#include "kernel/palettes/PaletteManager.h"

void RegisterPaletteComponents() {
  engine::ComponentRegistry::Register<PaletteManager>();
  engine::ComponentRegistry::Register<ColoredElement>();
}
