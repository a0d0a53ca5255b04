#pragma once
// Sums for counters that come from saves (score, gems, level numbers), kept inside the int32 range
// the files hold: a damaged or cloud-restored save near the limit must neither wrap nor overflow.
// A sum past either end stays at that end; the first time a counter is held there is logged.

#include <cstdint>
#include <string>
#include <string_view>

class CounterLimit {
 public:
  explicit CounterLimit(std::string counterName) : counterName_(std::move(counterName)) {}

  // value + added, held inside the int32 range; `context` names the owner in the log.
  int32_t Add(int32_t value, int64_t added, std::string_view context);

 private:
  std::string counterName_;
  bool reported_ = false;
};
