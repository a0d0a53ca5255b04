#pragma once
// Step-wise routines as C++20 coroutines. A routine is started by a component, runs at once up
// to its first wait, and is resumed by the engine when the wait is over:
//
//   Routine FadeOut() {
//     co_await WaitUnscaledSeconds{0.25f};
//     co_await NextFrame{};
//     co_await OtherRoutine();   // runs the other routine to its end first
//   }

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>

namespace engine {

struct RoutineId {
  uint64_t value = 0;
  bool operator==(const RoutineId&) const = default;
  explicit operator bool() const { return value != 0; }
};

enum class WaitKind { None, NextFrame, EndOfFrame, NextPhysicsStep, GameTime, UnscaledTime, RealTime, Until, Nested };

struct WaitCondition {
  WaitKind kind = WaitKind::None;
  double until = 0;                 // for the three time waits: the clock value to reach
  std::function<bool()> predicate;  // for Until
};

class Routine {
 public:
  struct promise_type {
    WaitCondition wait;
    std::exception_ptr exception;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { exception = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  // Hands the coroutine to its new owner (the scheduler).
  Handle Release() {
    Handle h = handle_;
    handle_ = {};
    return h;
  }

  // `co_await routine` inside another routine: the inner one runs now, the outer one goes on when it ends.
  bool await_ready() const noexcept { return !handle_ || handle_.done(); }
  std::coroutine_handle<> await_suspend(Handle outer);
  void await_resume() const noexcept {}

 private:
  explicit Routine(Handle handle) : handle_(handle) {}
  Handle handle_;
};

namespace detail {
void SetWait(Routine::Handle routine, WaitCondition wait);
double ClockValue(WaitKind kind);
void StashCondition(std::function<bool()> condition);
// True (and the condition dropped) when it already holds, so no wait is needed.
bool StashedConditionHolds();
std::function<bool()> TakeStashedCondition();
}  // namespace detail

struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const { detail::SetWait(h, {WaitKind::NextFrame, 0, {}}); }
  void await_resume() const noexcept {}
};

struct EndOfFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const { detail::SetWait(h, {WaitKind::EndOfFrame, 0, {}}); }
  void await_resume() const noexcept {}
};

struct NextPhysicsStep {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const { detail::SetWait(h, {WaitKind::NextPhysicsStep, 0, {}}); }
  void await_resume() const noexcept {}
};

template <WaitKind Kind>
struct WaitFor {
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const {
    detail::SetWait(h, {Kind, detail::ClockValue(Kind) + seconds, {}});
  }
  void await_resume() const noexcept {}
};
// Seconds of game time (stretched by the time scale, frozen at scale 0).
using WaitSeconds = WaitFor<WaitKind::GameTime>;
// Seconds of unscaled time (goes on in slow motion).
using WaitUnscaledSeconds = WaitFor<WaitKind::UnscaledTime>;
// Seconds of real time since start-up.
using WaitRealSeconds = WaitFor<WaitKind::RealTime>;

// Checked once per frame, after the per-frame callbacks.
// GCC 12 destroys the temporaries of a co_await expression twice. So this awaiter owns nothing
// (its condition waits with the routine being resumed until the wait begins), and a condition
// that captures anything with a destructor must be a named local, not a lambda written inline:
//   auto loaded = [state] { return state->done; };
//   co_await WaitUntil{loaded};
struct WaitUntil {
  explicit WaitUntil(std::function<bool()> condition) { detail::StashCondition(std::move(condition)); }
  bool await_ready() const { return detail::StashedConditionHolds(); }
  void await_suspend(Routine::Handle h) const {
    detail::SetWait(h, {WaitKind::Until, 0, detail::TakeStashedCondition()});
  }
  void await_resume() const noexcept {}
};

}  // namespace engine
