#pragma once
// The engine: one clock, the scenes, the component lifecycle, routines and the modules that
// plug into the frame (input, physics, tweens, rendering). One frame runs, in this order:
//   clock, Input hooks, physics steps (OnPhysicsStep, PhysicsStep hooks, routines waiting for
//   the step), first frames, OnFrame, routines, Animate hooks, OnLateFrame, background scene
//   loads, Render hooks, end-of-frame routines, EndOfFrame hooks, deferred destruction.

#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/SceneManager.h"

namespace engine {

enum class FramePhase { Input, PhysicsStep, Animate, Render, EndOfFrame };

struct EngineOptions {
  bool headless = false;
  double virtualFrameTime = 0;  // > 0: every frame lasts exactly this long
};

// A piece of the engine owned by it, such as the physics world or the renderer.
class EngineModule {
 public:
  virtual ~EngineModule() = default;
};

class Engine {
 public:
  explicit Engine(EngineOptions options = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Get() { return *current_; }
  static bool Exists() { return current_ != nullptr; }

  const EngineOptions& options() const { return options_; }
  Clock& clock() { return clock_; }
  SceneManager& scenes() { return *scenes_; }
  Lifecycle& lifecycle() { return lifecycle_; }
  RoutineScheduler& routines() { return routines_; }

  using Hook = std::function<void()>;
  int AddHook(FramePhase phase, Hook hook);
  void RemoveHook(int id);

  // Modules live until the scenes are gone, so components can unregister from them on destroy.
  template <class T>
  T& AddModule(std::unique_ptr<T> module) {
    T& ref = *module;
    modules_.push_back(std::move(module));
    moduleIndex_[typeid(T)] = &ref;
    return ref;
  }
  template <class T>
  T* GetModule() const {
    auto it = moduleIndex_.find(typeid(T));
    return it == moduleIndex_.end() ? nullptr : static_cast<T*>(it->second);
  }

  // One whole frame that lasted `realDelta` seconds of wall time.
  void RunFrame(double realDelta);
  // Runs frames of the virtual frame time; for tests and headless runs.
  void RunFrames(int count);

  void RequestQuit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

 private:
  void RunHooks(FramePhase phase);

  static Engine* current_;
  EngineOptions options_;
  Clock clock_;
  Lifecycle lifecycle_;
  RoutineScheduler routines_{clock_};
  std::vector<std::unique_ptr<EngineModule>> modules_;
  std::unordered_map<std::type_index, EngineModule*> moduleIndex_;
  std::unique_ptr<SceneManager> scenes_;
  struct HookEntry {
    int id;
    FramePhase phase;
    Hook hook;
  };
  std::vector<HookEntry> hooks_;
  int nextHookId_ = 1;
  bool quitRequested_ = false;
};

}  // namespace engine
