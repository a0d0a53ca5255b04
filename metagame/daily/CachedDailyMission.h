#pragma once
// A mission kind that counts events coming many times in a run: counts wait in a cache and reach
// the progress (and so the file) at the end of the run, on a win, a fail or a restart, or at once
// when they reach the target. Counts of a run cut short by closing the game are lost.

#include "metagame/daily/IDailyMission.h"

class CachedDailyMission : public IDailyMission {
 protected:
  using IDailyMission::IDailyMission;

  // Subscribes the commit events; a kind calls it after subscribing its counted event.
  void ListenForCommits();
  void CountCached(int32_t amount);
  void Commit();

  int32_t progressCache = 0;
};
