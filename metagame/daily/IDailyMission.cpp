/*
 * Moves a mission's counter and announces the changes. Listeners are registered under the
 * mission's own owner key, which lets the destructor remove callbacks that hold a pointer to it.
 */
#include "metagame/daily/IDailyMission.h"

#include <algorithm>
#include <limits>

#include "kernel/events/MetagameEvents.h"

namespace {

void Raise(auto event) {
  if (EventManager* events = EventManager::instance.Get()) events->Call(event);
}

}  // namespace

IDailyMission::~IDailyMission() {
  if (EventManager* events = EventManager::instance.Get()) events->RemoveListeners(Owner());
}

EventOwner IDailyMission::Owner() const { return EventOwner::Plain(this, "daily mission"); }

void IDailyMission::SetProgress(int32_t value) {
  progress = value;
  if (value >= target) {
    progress = target;
    if (!finished_) {
      // Set before announcing, so a listener that changes progress again cannot trigger a second
      // completion.
      finished_ = true;
      OnFinished();
    }
  }
  Raise(Events::Daily::Missions::MissionProgress());
}

void IDailyMission::AddProgress(int32_t count) {
  // Summed in 64 bits, then clamped: 10 plus the largest int32 stays at that largest value.
  int64_t sum = static_cast<int64_t>(progress) + count;
  sum = std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
  SetProgress(static_cast<int32_t>(sum));
}

void IDailyMission::OnFinished() { Raise(Events::Daily::Missions::MissionComplete()); }
