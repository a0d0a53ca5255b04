/*
 * Enters the palette manager, the backdrop controller and the finish line in the component
 * registry, so that scene data can create them.
 */
#include "gameplay/palette/PaletteComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "gameplay/palette/BackgroundController.h"
#include "gameplay/palette/FinishLineEffects.h"
#include "gameplay/palette/GamePaletteManager.h"

namespace gameplay {

void RegisterPaletteComponents() {
  engine::ComponentRegistry::Register<GamePaletteManager>();
  engine::ComponentRegistry::Register<BackgroundController>();
  engine::ComponentRegistry::Register<FinishLineEffects>();
}

}  // namespace gameplay
