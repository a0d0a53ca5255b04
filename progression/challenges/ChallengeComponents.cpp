/*
 * Makes the manager and the component that hands it the descriptions available to scene data.
 */
#include "progression/challenges/ChallengeComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "progression/challenges/Challenges.h"
#include "progression/challenges/ChallengesManager.h"

void RegisterChallengeComponents() {
  engine::ComponentRegistry::Register<ChallengesManager>();
  engine::ComponentRegistry::Register<Challenges>();
}
