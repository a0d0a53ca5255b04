#pragma once
// Runs the components' callbacks in their deterministic order (the order of their OnCreate) and
// carries out deferred destruction at the end of the frame. Each per-step callback has its own list
// of the components whose type overrides it, in that same order.

#include <vector>

#include "engine/scene/Handle.h"

namespace engine {

class Component;
class GameObject;

class Lifecycle {
 public:
  void RunFirstFrames();
  void RunPhysicsStep();
  void RunFrame();
  void RunLateFrame();

  void QueueDestroy(GameObject& object);
  void QueueDestroy(Component& component);
  void ProcessDestroyQueue();

  static void DestroyNow(GameObject& object);
  static void DestroyNow(Component& component);

  // Called by scene objects as their components come alive or change state.
  void Awaken(Component& component);
  static void Enable(Component& component);
  static void Disable(Component& component);


 private:
  template <class Callback>
  void ForEachStarted(std::vector<Handle<Component>>& list, Callback callback);
  static void DisableSubtree(GameObject& object);
  static void NotifyDestroy(GameObject& object);

  std::vector<Handle<Component>> physicsStepList_;
  std::vector<Handle<Component>> frameList_;
  std::vector<Handle<Component>> lateFrameList_;
  std::vector<Handle<Component>> pendingFirstFrame_;
  std::vector<Handle<GameObject>> destroyObjects_;
  std::vector<Handle<Component>> destroyComponents_;
  size_t iterating_ = 0;
};

}  // namespace engine
