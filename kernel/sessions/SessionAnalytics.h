#pragma once
// The design events of sessions: the hour a session starts, its number, and its number again at
// each level start. Numbers from 100 on are not reported.

#include <cstdint>

class SessionAnalytics {
 public:
  static constexpr int32_t MAX_REPORTED_SESSION = 99;

  static void OnSessionTime(int32_t hour);
  static void OnSessionStart(int32_t sessionNum);
  static void OnSessionLevel(int32_t sessionNum);
};
