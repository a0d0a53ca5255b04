/*
 * Keeps waiting actions in an unsorted list and, from a hook in the Animate phase, searches for
 * the earliest one until none is due.
 */
#include "engine/ads/RealTimeSchedule.h"

#include <algorithm>

#include "engine/host/Engine.h"

namespace engine {

RealTimeSchedule::RealTimeSchedule(Engine& engine) : engine_(engine) {
  hookId_ = engine_.AddHook(FramePhase::Animate, [this] { RunDue(); });
}

RealTimeSchedule::~RealTimeSchedule() {
  // The engine may be gone already, so its reference is used only while it is still the current
  // one.
  if (Engine::Exists() && &Engine::Get() == &engine_) engine_.RemoveHook(hookId_);
}

double RealTimeSchedule::Now() const { return engine_.clock().realtime(); }

void RealTimeSchedule::After(double seconds, std::function<void()> action) {
  pending_.push_back({Now() + seconds, nextOrder_++, std::move(action)});
}

void RealTimeSchedule::RunDue() {
  // Actions may schedule more; those wait for a later frame unless already due then.
  for (;;) {
    auto due = std::min_element(pending_.begin(), pending_.end(), [](const Entry& a, const Entry& b) {
      // Equal times run in the order they were added.
      return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    if (due == pending_.end() || due->due > Now()) return;
    // Taken out before it runs, because the action may call After and so move the list's entries.
    std::function<void()> action = std::move(due->action);
    pending_.erase(due);
    action();
  }
}

}  // namespace engine
