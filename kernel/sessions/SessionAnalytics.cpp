/*
 * Builds event names of the form "Session:kind:number" and sends each with the value 1, so the
 * number travels in the name. Session numbers over the limit are dropped before a name is built;
 * hours are passed on unchecked.
 */
#include "kernel/sessions/SessionAnalytics.h"

#include <cstdio>
#include <string>

#include "engine/platform/AnalyticsService.h"

namespace {
// At least two digits: "Session:Start:07".
std::string TwoDigits(int32_t number) {
  // Room for any int32_t: at most 11 characters and the terminator.
  char text[16];
  std::snprintf(text, sizeof text, "%02d", number);
  return text;
}
void Report(const char* kind, int32_t number) {
  engine::AnalyticsService::DesignEvent(std::string("Session:") + kind + ":" + TwoDigits(number), 1);
}
}  // namespace

void SessionAnalytics::OnSessionTime(int32_t hour) { Report("Hour", hour); }

void SessionAnalytics::OnSessionStart(int32_t sessionNum) {
  if (sessionNum <= MAX_REPORTED_SESSION) Report("Start", sessionNum);
}

void SessionAnalytics::OnSessionLevel(int32_t sessionNum) {
  if (sessionNum <= MAX_REPORTED_SESSION) Report("Level", sessionNum);
}
