#pragma once
// How the daily features plan their local notifications: one custom notification per id, a new
// one replacing the pending one of the same id. The game's notification service plugs its
// schedule in at start-up; until then the request is only logged. Tests install a recorder and
// call Reset afterwards.

#include <cstdint>
#include <functional>
#include <string>

namespace DailyNotifications {

// `time` in local ticks (LocalDateTime).
using Scheduler =
    std::function<void(const std::string& id, int64_t time, const std::string& title, const std::string& text)>;

void SetScheduler(Scheduler scheduler);
void Reset();
// With the "prize" mood of the notification service.
void Schedule(const std::string& id, int64_t time, const std::string& title, const std::string& text);

}  // namespace DailyNotifications
