/*
 * Builds one default description per challenge and gives the list to the manager, whose instance
 * must be set by then; without one, an error is logged instead.
 */
#include "progression/challenges/Challenges.h"

#include "engine/core/Log.h"
#include "progression/challenges/ChallengesManager.h"

void Challenges::OnFirstFrame() {
  ChallengesManager* manager = ChallengesManager::instance.Get();
  if (!manager) {
    engine::Log::Error("No challenges manager exists to take the challenge descriptions", ToString());
    return;
  }
  std::vector<std::shared_ptr<const ChallengeData>> data;
  for (int32_t i = 0; i < ChallengesManager::CHALLENGE_COUNT; ++i)
    data.push_back(std::make_shared<DefaultChallengeData>());
  manager->SetChallengesData(std::move(data));
}
