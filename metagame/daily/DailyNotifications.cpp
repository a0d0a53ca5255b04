/*
 * Holds one process-wide scheduler function and forwards each request to it. While none is set, a
 * request is logged and dropped, so a scheduler installed later does not receive it.
 */
#include "metagame/daily/DailyNotifications.h"

#include "engine/core/Log.h"

namespace DailyNotifications {
namespace {

Scheduler& Current() {
  static Scheduler scheduler;
  return scheduler;
}

}  // namespace

void SetScheduler(Scheduler scheduler) { Current() = std::move(scheduler); }
void Reset() { Current() = nullptr; }

void Schedule(const std::string& id, int64_t time, const std::string& title, const std::string& text) {
  if (Current()) {
    Current()(id, time, title, text);
    return;
  }
  engine::Log::Message("No notification service: \"" + id + "\" (" + title + ") is not scheduled");
}

}  // namespace DailyNotifications
