#pragma once
// Objects waiting for the world to build them, each once, in the order they were first queued
// (the order decides Bullet's object order, so runs stay the same). Queueing and the membership
// test take constant time, so enabling thousands of bodies at once stays linear.

#include <unordered_set>
#include <utility>
#include <vector>

namespace engine {

template <class T>
class PendingQueue {
 public:
  bool empty() const { return order_.empty(); }
  void Push(T* item) {
    if (members_.insert(item).second) order_.push_back(item);
  }
  void Erase(T* item) {
    if (members_.erase(item) == 0) return;
    std::erase(order_, item);
  }
  // Everything queued so far, leaving the queue empty.
  std::vector<T*> Take() {
    members_.clear();
    return std::exchange(order_, {});
  }

 private:
  std::vector<T*> order_;
  std::unordered_set<T*> members_;
};

}  // namespace engine
