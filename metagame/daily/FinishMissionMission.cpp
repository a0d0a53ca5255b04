/*
 * Counts completions; the listener compares progress with the target at event time, after
 * AfterInit.
 */
#include "metagame/daily/FinishMissionMission.h"

#include "kernel/events/MetagameEvents.h"

void FinishMissionMission::Init() {
  AddEventListener<Events::Daily::Missions::MissionComplete>(std::function<void()>([this] { AddProgress(1); }));
}
