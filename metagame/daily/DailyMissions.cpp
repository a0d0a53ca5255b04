/*
 * Registers three mission kinds and sets each one up. Every Init empties the cache, scales its
 * target by the difficulty, and subscribes its counter before the commit events.
 */
#include "metagame/daily/DailyMissions.h"

#include "kernel/events/GameEvents.h"
#include "kernel/events/ProgressionEvents.h"
#include "metagame/daily/DailyMissionsManager.h"

// This order decides the kinds' places in the registry, and a saved series is rebuilt from those
// places.
void DailyMissions::OnCreate() {
  DailyMissionsManager::Register<EnterFeverMission>();
  DailyMissionsManager::Register<LoseMission>();
  DailyMissionsManager::Register<GetScoreMission>();
}

void DailyMissions::EnterFeverMission::Init() {
  progressCache = 0;
  // The manager's difficulties 1 to 4 give targets of 5 to 20.
  target = 5 * difficulty;
  AddEventListener<Events::Game::FeverActivated>(std::function<void()>([this] { CountCached(1); }));
  ListenForCommits();
}

void DailyMissions::LoseMission::Init() {
  progressCache = 0;
  target = 10 * difficulty;
  // The commit on the same fail follows at once, so each fail counts immediately.
  AddEventListener<Events::Progression::Fail>(std::function<void()>([this] { CountCached(1); }));
  ListenForCommits();
}

void DailyMissions::GetScoreMission::Init() {
  progressCache = 0;
  // Difficulty 3 asks for 90000 points; each event adds its whole score, not 1.
  target = 30000 * difficulty;
  AddEventListener<Events::Progression::AddScore>(std::function<void(const Events::Progression::AddScore&)>(
      [this](const Events::Progression::AddScore& score) { CountCached(score.count); }));
  ListenForCommits();
}
