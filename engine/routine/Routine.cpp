/*
 * Manages ownership of coroutine frames and links awaiting routines to the scheduler now running
 * them. A Routine destroys the frame it still holds; once released, the frame belongs to the
 * scheduler's stack.
 */
#include "engine/routine/Routine.h"

#include "engine/core/Clock.h"
#include "engine/routine/RoutineScheduler.h"

namespace engine {

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = other.handle_;
    other.handle_ = {};
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

std::coroutine_handle<> Routine::await_suspend(Handle outer) {
  outer.promise().wait = {WaitKind::Nested, 0, {}};
  // Releasing stops the awaited temporary from destroying a frame the stack now owns.
  Handle inner = Release();
  RoutineScheduler::current->PushNested(inner);
  return inner;  // run the inner routine now, up to its first wait
}

namespace detail {

void SetWait(Routine::Handle routine, WaitCondition wait) { routine.promise().wait = std::move(wait); }

double ClockValue(WaitKind kind) {
  const Clock& clock = RoutineScheduler::current->clock();
  switch (kind) {
    case WaitKind::GameTime: return clock.time();
    case WaitKind::UnscaledTime: return clock.unscaledTime();
    case WaitKind::RealTime: return clock.realtime();
    default: return 0;
  }
}

// One slot is enough: the condition is tested or taken before the routine gives up control.
void StashCondition(std::function<bool()> condition) { RoutineScheduler::current->stashedCondition = std::move(condition); }

bool StashedConditionHolds() {
  auto& condition = RoutineScheduler::current->stashedCondition;
  if (!condition()) return false;
  // Dropped here because await_suspend, which would take it, is skipped when the condition holds.
  condition = nullptr;
  return true;
}

std::function<bool()> TakeStashedCondition() { return std::move(RoutineScheduler::current->stashedCondition); }

}  // namespace detail
}  // namespace engine
