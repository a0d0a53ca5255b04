/*
 * Registers Roulette with the engine's component registry, so scene data can create it.
 */
#include "metagame/roulette/RouletteComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "metagame/roulette/Roulette.h"

void RegisterRouletteComponents() { engine::ComponentRegistry::Register<Roulette>(); }
