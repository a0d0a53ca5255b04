/*
 * Runs coroutines as stacks of nested frames, one record per started routine. Start runs a routine
 * up to its first wait; later each phase calls Resume, which picks the due records and hands them
 * to Run. Run resumes the top frame, pops finished ones and stamps the frame and physics step at
 * which the routine paused, which IsDue reads. Stopping only marks records dead, and Compact
 * erases them once no routine is running.
 */
#include "engine/routine/RoutineScheduler.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace engine {

RoutineScheduler* RoutineScheduler::current = nullptr;

namespace {
void DestroyFrames(std::vector<Routine::Handle>& stack) {
  // Innermost first, since a nested frame may refer to locals of the one that awaits it.
  for (auto it = stack.rbegin(); it != stack.rend(); ++it) it->destroy();
  stack.clear();
}
}  // namespace

RoutineScheduler::~RoutineScheduler() {
  for (auto& record : records_) DestroyFrames(record->stack);
}

RoutineId RoutineScheduler::Start(Component& owner, Routine routine) {
  Routine::Handle handle = routine.Release();
  if (!handle) return {};
  if (!owner.gameObject().activeInHierarchy()) {
    Log::Error("A routine cannot start because its object is inactive", owner.ToString());
    handle.destroy();
    return {};
  }
  auto record = std::make_unique<Record>();
  record->id = RoutineId{nextId_++};
  record->owner = &owner;
  record->stack.push_back(handle);
  // The record lives on the heap, so this reference survives growth of `records_` when the routine
  // starts others.
  Record& ref = *record;
  records_.push_back(std::move(record));
  Run(ref);
  return ref.id;
}

void RoutineScheduler::PushNested(Routine::Handle inner) { running_->stack.push_back(inner); }

void RoutineScheduler::Run(Record& record) {
  RoutineScheduler* previousScheduler = current;
  Record* previousRecord = running_;
  // Saved and restored around the loop because a routine can start another one, which enters Run
  // again before the first returns.
  current = this;
  running_ = &record;
  record.running = true;
  // The dead flag is tested each round, so a routine that stopped itself is not resumed again.
  while (!record.dead && !record.stack.empty()) {
    Routine::Handle top = record.stack.back();
    top.resume();
    // A nested routine may have been pushed; look at the top again.
    Routine::Handle now = record.stack.back();
    if (now.promise().exception) {
      try {
        std::rethrow_exception(now.promise().exception);
      } catch (const std::exception& error) {
        Component* owner = record.owner.Get();
        Log::Exception(error, owner ? owner->ToString() : "routine");
      } catch (...) {
        Log::Error("A routine threw an unknown exception");
      }
      // An exception ends the whole stack; it is logged here and not passed to the outer routine.
      record.dead = true;
      break;
    }
    if (!now.done()) {
      if (now.promise().wait.kind != WaitKind::Nested) break;  // waiting: resumed by a later phase
      continue;
    }
    now.destroy();
    record.stack.pop_back();  // the outer routine goes on at once
  }
  record.running = false;
  record.suspendedFrame = clock_.frameCount();
  record.suspendedStep = physicsSteps_;
  if (record.stack.empty()) record.dead = true;
  if (record.dead) DestroyFrames(record.stack);
  running_ = previousRecord;
  current = previousScheduler;
}

void RoutineScheduler::Stop(RoutineId id) {
  // Marks without erasing, so it can be called from a routine while Resume is walking the records.
  for (auto& record : records_)
    if (record->id == id && !record->dead) Finish(*record);
}

void RoutineScheduler::StopAll(const Component& owner) {
  for (auto& record : records_)
    if (!record->dead && record->owner.Get() == &owner) Finish(*record);
}

void RoutineScheduler::Finish(Record& record) {
  record.dead = true;
  // A routine that stops itself is unwound once it returns control to the scheduler.
  if (!record.running) DestroyFrames(record.stack);
}

bool RoutineScheduler::IsRunning(RoutineId id) const {
  return std::any_of(records_.begin(), records_.end(),
                     [&](const auto& r) { return r->id == id && !r->dead; });
}

size_t RoutineScheduler::RunningCount() const {
  return static_cast<size_t>(std::count_if(records_.begin(), records_.end(), [](const auto& r) { return !r->dead; }));
}

bool RoutineScheduler::IsDue(const Record& record, WaitKind phase) const {
  const WaitCondition& wait = record.stack.back().promise().wait;
  switch (phase) {
    case WaitKind::EndOfFrame: return wait.kind == WaitKind::EndOfFrame;
    case WaitKind::NextPhysicsStep:
      // A routine that pauses again during step 7's pass is stamped 7 and becomes due when the
      // count reaches 8.
      return wait.kind == WaitKind::NextPhysicsStep && record.suspendedStep < physicsSteps_;
    default: break;
  }
  // A routine paused in frame 10 resumes in frame 11 at the earliest, even when its time wait is
  // zero.
  if (record.suspendedFrame >= clock_.frameCount()) return false;  // never twice in one frame
  switch (wait.kind) {
    case WaitKind::NextFrame: return true;
    case WaitKind::GameTime: return clock_.time() >= wait.until;
    case WaitKind::UnscaledTime: return clock_.unscaledTime() >= wait.until;
    case WaitKind::RealTime: return clock_.realtime() >= wait.until;
    case WaitKind::Until: return wait.predicate();
    default: return false;
  }
}

void RoutineScheduler::Resume(WaitKind phase) {
  // Routines started during this pass already ran up to their first wait.
  size_t count = records_.size();
  for (size_t i = 0; i < count; ++i) {
    // Indexed afresh each round, as a resumed routine may append records and reallocate the
    // vector.
    Record& record = *records_[i];
    if (record.dead || record.running) continue;
    // With its owner gone, the routine's frames are destroyed here without being resumed.
    if (!record.owner) {
      Finish(record);
      continue;
    }
    if (IsDue(record, phase)) Run(record);
  }
  Compact();
}

void RoutineScheduler::ResumeAfterPhysicsStep() {
  // Counted before the pass, so routines that paused earlier carry a lower stamp and are due now.
  ++physicsSteps_;
  Resume(WaitKind::NextPhysicsStep);
}

void RoutineScheduler::ResumeAfterFrame() { Resume(WaitKind::NextFrame); }
void RoutineScheduler::ResumeAtEndOfFrame() { Resume(WaitKind::EndOfFrame); }

void RoutineScheduler::Compact() {
  if (running_) return;  // a phase nested in a routine must not move records under it
  records_.erase(std::remove_if(records_.begin(), records_.end(),
                                [](const auto& r) { return r->dead && !r->running; }),
                 records_.end());
}

}  // namespace engine
