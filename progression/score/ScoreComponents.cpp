/*
 * Makes the score component type known to the registry for scene data.
 */
#include "progression/score/ScoreComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "progression/score/ScoreManager.h"

void RegisterScoreComponents() { engine::ComponentRegistry::Register<ScoreManager>(); }
