/*
 * Registers the score panel's component type with the engine's component registry.
 */
#include "gameplay/score/ScoreComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "gameplay/score/ScoreGroup.h"

namespace gameplay {

void RegisterScoreComponents() { engine::ComponentRegistry::Register<ScoreGroup>(); }

}  // namespace gameplay
