/*
 * Gathers counts in progressCache and hands them to AddProgress through Commit, which runs on
 * three progression events or as soon as progress plus cache reaches the target.
 */
#include "metagame/daily/CachedDailyMission.h"

#include <algorithm>
#include <limits>

#include "kernel/events/ProgressionEvents.h"

void CachedDailyMission::ListenForCommits() {
  AddEventListener<Events::Progression::Win>(std::function<void()>([this] { Commit(); }));
  AddEventListener<Events::Progression::Restart>(std::function<void()>([this] { Commit(); }));
  AddEventListener<Events::Progression::Fail>(std::function<void()>([this] { Commit(); }));
}

void CachedDailyMission::CountCached(int32_t amount) {
  // Summed in 64 bits and clamped, so a huge count stops at the int32_t limit instead of wrapping
  // to a negative one.
  int64_t cache = static_cast<int64_t>(progressCache) + amount;
  progressCache = static_cast<int32_t>(
      std::clamp<int64_t>(cache, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
  if (static_cast<int64_t>(progress) + progressCache >= target) Commit();
}

void CachedDailyMission::Commit() {
  int32_t cache = progressCache;
  // Emptied before AddProgress, so a commit reached from within that call adds 0, not the same
  // counts twice.
  progressCache = 0;
  AddProgress(cache);
}
