#pragma once
// The error kinds the advertising provider reports and the scheduler shows the player.

#include <cstdint>
#include <string_view>

enum class AdError : int32_t {
  NO_INTERNET = 0,
  TRY_LATER = 1,
  WATCH_COMPLETELY = 2,
  CRITICAL = 3,
};

// The text shown for an error; empty for CRITICAL and for any value outside 0 to 2.
std::string_view AdErrorText(AdError error);
