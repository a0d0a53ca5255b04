#pragma once
// Actions due at moments of the engine's real time, run in the engine's frame in the order they
// fall due. A schedule belongs to one engine and stops with it or when it is destroyed.

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

class Engine;

class RealTimeSchedule {
 public:
  explicit RealTimeSchedule(Engine& engine);
  ~RealTimeSchedule();
  RealTimeSchedule(const RealTimeSchedule&) = delete;
  RealTimeSchedule& operator=(const RealTimeSchedule&) = delete;

  // `action` runs in the first frame at least `seconds` of real time from now.
  void After(double seconds, std::function<void()> action);
  double Now() const;
  size_t PendingCount() const { return pending_.size(); }

 private:
  void RunDue();

  struct Entry {
    double due;
    uint64_t order;
    std::function<void()> action;
  };
  Engine& engine_;
  int hookId_ = 0;
  uint64_t nextOrder_ = 0;
  std::vector<Entry> pending_;
};

}  // namespace engine
