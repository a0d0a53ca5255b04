#pragma once
// Dates as notifications.bin keeps them: the instant in UTC ticks with bit 63 set to mark a local
// time, so a stored time keeps its instant when the zone changes. A value without that mark is a
// plain tick count whose two top bits carry its kind and are masked off.

#include <cstdint>

class PackedDate {
 public:
  static int64_t Pack(int64_t localTicks);
  // A tick count outside the years 1 to 9999 reads as instant 0, logged.
  static int64_t Unpack(int64_t packed);
};
