/*
 * Drives the engine frame by frame and holds the order of construction and teardown that the other
 * parts depend on. RunFrame advances the clock, then passes control between the lifecycle,
 * routines, scenes and the hooks that modules registered for each phase.
 */
#include "engine/host/Engine.h"

#include <cassert>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace engine {

Engine* Engine::current_ = nullptr;

Engine::Engine(EngineOptions options) : options_(options) {
  assert(!current_ && "one engine at a time");
  // Set before the scene manager is made, so code run from here on can already use Engine::Get().
  current_ = this;
  clock_.SetVirtualFrameTime(options.virtualFrameTime);
  scenes_ = std::make_unique<SceneManager>();
}

Engine::~Engine() {
  scenes_->UnloadAll();
  scenes_.reset();
  // Hooks may capture references to modules, so they go before the modules do. A module destructor
  // may still call RemoveHook, which then finds nothing.
  hooks_.clear();
  while (!modules_.empty()) modules_.pop_back();  // the last added goes first
  current_ = nullptr;
}

int Engine::AddHook(FramePhase phase, Hook hook) {
  int id = nextHookId_++;
  hooks_.push_back({id, phase, std::move(hook)});
  return id;
}

void Engine::RemoveHook(int id) {
  std::erase_if(hooks_, [id](const HookEntry& entry) { return entry.id == id; });
}

void Engine::RunHooks(FramePhase phase) {
  // A hook may add or remove hooks; run the ones present at the start.
  std::vector<Hook> due;
  for (const HookEntry& entry : hooks_)
    if (entry.phase == phase) due.push_back(entry.hook);
  for (auto& hook : due) {
    try {
      hook();
    } catch (const std::exception& error) {
      Log::Exception(error, "engine frame");
    }
  }
}

void Engine::RunFrame(double realDelta) {
  clock_.BeginFrame(realDelta);
  RunHooks(FramePhase::Input);
  // A frame may run no physics step or several, as the clock decides; hooks and waiting routines
  // follow each single step.
  for (int steps = clock_.TakePhysicsSteps(); steps > 0; --steps) {
    lifecycle_.RunPhysicsStep();
    RunHooks(FramePhase::PhysicsStep);
    routines_.ResumeAfterPhysicsStep();
  }
  lifecycle_.RunFirstFrames();
  lifecycle_.RunFrame();
  routines_.ResumeAfterFrame();
  RunHooks(FramePhase::Animate);
  lifecycle_.RunLateFrame();
  scenes_->Update();
  RunHooks(FramePhase::Render);
  routines_.ResumeAtEndOfFrame();
  RunHooks(FramePhase::EndOfFrame);
  lifecycle_.ProcessDestroyQueue();
}

void Engine::RunFrames(int count) {
  for (int i = 0; i < count; ++i) RunFrame(clock_.IsVirtual() ? clock_.virtualFrameTime() : 1.0 / 60.0);
}

}  // namespace engine
