#pragma once
// Keeps the running routines and resumes them at the engine's phases of a frame. Each routine
// belongs to a component; it ends with the component or when its object is deactivated.

#include <functional>
#include <memory>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Handle.h"

namespace engine {

class Component;
class Clock;

class RoutineScheduler {
 public:
  explicit RoutineScheduler(const Clock& clock) : clock_(clock) {}
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  RoutineId Start(Component& owner, Routine routine);
  void Stop(RoutineId id);
  void StopAll(const Component& owner);
  bool IsRunning(RoutineId id) const;
  size_t RunningCount() const;

  // Frame phases, called by the host loop.
  void ResumeAfterPhysicsStep();
  void ResumeAfterFrame();  // next-frame, time and condition waits
  void ResumeAtEndOfFrame();

  const Clock& clock() const { return clock_; }
  // The routine being resumed right now (its nested routines are pushed onto it).
  static RoutineScheduler* current;
  void PushNested(Routine::Handle inner);
  // The condition of a WaitUntil between its creation and the start of its wait.
  std::function<bool()> stashedCondition;

 private:
  struct Record {
    RoutineId id;
    Handle<Component> owner;
    std::vector<Routine::Handle> stack;  // the outermost first; the top is the one waiting
    int64_t suspendedFrame = 0;
    int64_t suspendedStep = 0;
    bool dead = false;
    bool running = false;
  };

  bool IsDue(const Record& record, WaitKind phase) const;
  void Run(Record& record);
  void Finish(Record& record);
  void Resume(WaitKind phase);
  void Compact();

  const Clock& clock_;
  std::vector<std::unique_ptr<Record>> records_;
  Record* running_ = nullptr;
  uint64_t nextId_ = 1;
  int64_t physicsSteps_ = 0;
};

}  // namespace engine
