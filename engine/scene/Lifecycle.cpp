/*
 * Takes components from creation to destruction. Awaken lists a component and runs OnCreate,
 * RunFirstFrames marks it started, and the per-step passes call only started ones that are active
 * and enabled. The lists hold weak handles, so a destroyed component reads as empty until its
 * entry is swept out. Callbacks go through GuardedCall, which logs a standard exception and lets
 * the pass go on.
 */
#include "engine/scene/Lifecycle.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/host/Engine.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {

template <class Fn>
void GuardedCall(Component& component, Fn&& fn) {
  try {
    fn();
  } catch (const std::exception& error) {
    Log::Exception(error, component.ToString());
  }
}

void Lifecycle::Awaken(Component& component) {
  // Set before OnCreate: if that callback switches its object off and on again,
  // RefreshActiveInHierarchy would otherwise awaken the component a second time.
  component.created_ = true;
  StepCallbacks used = component.UsedStepCallbacks();
  // Listed before OnCreate runs, so components created by that callback come after this one in the
  // lists they share.
  if (used.physicsStep) physicsStepList_.push_back(&component);
  if (used.frame) frameList_.push_back(&component);
  if (used.lateFrame) lateFrameList_.push_back(&component);
  pendingFirstFrame_.push_back(&component);
  GuardedCall(component, [&] { component.OnCreate(); });
  if (!component.destroyed_ && component.enabled_ && component.owner_->activeInHierarchy()) Enable(component);
}

void Lifecycle::Enable(Component& component) {
  if (component.enableNotified_ || component.destroyed_) return;
  // Set before the callback so that OnEnable runs once per enabling. If OnCreate already caused an
  // Enable, the one at the end of Awaken does nothing.
  component.enableNotified_ = true;
  GuardedCall(component, [&] { component.OnEnable(); });
}

void Lifecycle::Disable(Component& component) {
  if (!component.enableNotified_) return;
  component.enableNotified_ = false;
  GuardedCall(component, [&] { component.OnDisable(); });
}

void Lifecycle::RunFirstFrames() {
  // Components woken by a first-frame callback get theirs in this same pass.
  for (size_t i = 0; i < pendingFirstFrame_.size(); ++i) {
    Component* component = pendingFirstFrame_[i].Get();
    if (!component || component->started_) continue;
    // A component that is disabled or inactive now keeps its place in the list and is tried again
    // in the next pass.
    if (!component->isActiveAndEnabled()) continue;
    component->started_ = true;
    GuardedCall(*component, [&] { component->OnFirstFrame(); });
  }
  std::erase_if(pendingFirstFrame_, [](const Handle<Component>& h) {
    Component* c = h.Get();
    return !c || c->started_;
  });
}

template <class Callback>
void Lifecycle::ForEachStarted(std::vector<Handle<Component>>& list, Callback callback) {
  // Callbacks can start a nested pass, and erasing entries there would shift the indices of the
  // outer one. Only the outermost pass may sweep.
  ++iterating_;
  // Components created during the pass wait for their first frame, so the count is fixed here.
  size_t count = list.size();
  size_t dead = 0;
  for (size_t i = 0; i < count; ++i) {
    Component* component = list[i].Get();
    if (!component) {
      ++dead;
      continue;
    }
    if (component->started_ && component->isActiveAndEnabled())
      GuardedCall(*component, [&] { callback(*component); });
  }
  --iterating_;
  // Sweeping waits until more than an eighth of the entries are dead, to spare moving the list for
  // a few. With 80 entries, 10 dead ones stay and 11 are swept; the order of the rest is kept.
  if (iterating_ == 0 && dead > list.size() / 8) std::erase_if(list, [](const Handle<Component>& h) { return !h; });
}

void Lifecycle::RunPhysicsStep() {
  ForEachStarted(physicsStepList_, [](Component& c) { c.OnPhysicsStep(); });
}
void Lifecycle::RunFrame() {
  ForEachStarted(frameList_, [](Component& c) { c.OnFrame(); });
}
void Lifecycle::RunLateFrame() {
  ForEachStarted(lateFrameList_, [](Component& c) { c.OnLateFrame(); });
}

void Lifecycle::QueueDestroy(GameObject& object) {
  if (object.destroyQueued_) return;
  object.destroyQueued_ = true;
  destroyObjects_.push_back(&object);
}

// A component queued twice needs no check: once the first entry has destroyed it, the second
// handle reads as empty.
void Lifecycle::QueueDestroy(Component& component) { destroyComponents_.push_back(&component); }

void Lifecycle::ProcessDestroyQueue() {
  // Destroy callbacks may queue more; keep going until the queues are empty.
  while (!destroyComponents_.empty() || !destroyObjects_.empty()) {
    // The queue is moved out first, so that callbacks queuing more do not grow the vector being
    // walked.
    auto components = std::move(destroyComponents_);
    destroyComponents_.clear();
    for (auto& handle : components)
      if (Component* c = handle.Get()) DestroyNow(*c);
    auto objects = std::move(destroyObjects_);
    destroyObjects_.clear();
    for (auto& handle : objects)
      if (GameObject* o = handle.Get()) DestroyNow(*o);
  }
}

void Lifecycle::DisableSubtree(GameObject& object) {
  for (auto& component : object.components_) {
    Disable(*component);
    component->StopAllRoutines();
  }
  for (auto& child : object.children_) DisableSubtree(*child);
}

void Lifecycle::NotifyDestroy(GameObject& object) {
  for (size_t i = 0; i < object.components_.size(); ++i) {
    Component& component = *object.components_[i];
    if (component.destroyed_) continue;
    // Set before OnDestroy, so that GetComponent no longer finds the component and a DestroyNow on
    // it from the callback returns at once.
    component.destroyed_ = true;
    if (component.created_) GuardedCall(component, [&] { component.OnDestroy(); });
  }
  for (size_t i = 0; i < object.children_.size(); ++i) NotifyDestroy(*object.children_[i]);
}

// The whole subtree is disabled before the first OnDestroy, and nothing is deleted here until
// those callbacks are done, parents before children. The handle is checked after each stage
// because a callback may have destroyed the object itself.
void Lifecycle::DestroyNow(GameObject& object) {
  Handle<GameObject> self = &object;
  DisableSubtree(object);
  if (!self) return;
  NotifyDestroy(object);
  if (GameObject* alive = self.Get()) alive->DetachFromOwner().reset();
}

void Lifecycle::DestroyNow(Component& component) {
  if (component.destroyed_) return;
  Disable(component);
  component.StopAllRoutines();
  component.destroyed_ = true;
  if (component.created_) GuardedCall(component, [&] { component.OnDestroy(); });
  auto& list = component.owner_->components_;
  // Looked up only now, since OnDestroy may have added or removed components and shifted the
  // positions.
  auto it = std::find_if(list.begin(), list.end(), [&](const auto& c) { return c.get() == &component; });
  if (it != list.end()) list.erase(it);
}

}  // namespace engine
