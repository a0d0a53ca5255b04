/*
 * Runs start-up as one coroutine begun on the first frame. It waits for the preferences object,
 * sets the target frame rate, queues this component's loading steps and then asks for the scene
 * transition. The steps have to be queued before that request, because the transition runs the
 * queue. The flag behind IsInitialized is static and so outlives the component.
 */
#include "kernel/startup/StartupManager.h"

#include <algorithm>

#include "engine/data/FieldReader.h"
#include "engine/host/Engine.h"
#include "engine/tween/TweenManager.h"
#include "engine/window/Screen.h"
#include "kernel/app/App.h"
#include "kernel/app/GarbageCollection.h"
#include "kernel/loading/ResourceManager.h"
#include "kernel/preferences/Preferences.h"
#include "kernel/scenes/SceneTransitionManager.h"
#include "kernel/startup/ShaderWarmUp.h"

void StartupManager::ReadFields(engine::FieldReader& fields) {
  fields.Read("shaderVariantCollection", shaderVariantCollection);
}

void StartupManager::OnFirstFrame() { StartRoutine(StartUp()); }

// The wait looks for the preferences once per frame; everything after it runs in one go, without
// giving up the frame again.
engine::Routine StartupManager::StartUp() {
  while (!Preferences::instance) co_await engine::EndOfFrame{};
  // Vertical sync is the window's; the game asks for the display's rate, but never below 60.
  engine::Engine::Get().clock().SetTargetFrameRate(std::max(engine::Screen::refreshRate(), MIN_TARGET_FRAME_RATE));
  QueueOwnSteps();
  if (SceneTransitionManager::instance) SceneTransitionManager::instance->TransitionFromStartupSceneToGameScene();
  // Set as soon as the transition call has returned, and also when there is no transition manager.
  initialized_ = true;
}

void StartupManager::SetUpTweens() {
  engine::Engine& engine = engine::Engine::Get();
  // An existing tween module is kept and only given the capacity; otherwise a new one is created
  // with it.
  if (auto* tweens = engine.GetModule<engine::TweenManager>())
    tweens->SetCapacity(TWEEN_CAPACITY);
  else
    engine.AddModule(std::make_unique<engine::TweenManager>(engine, TWEEN_CAPACITY));
}

void StartupManager::QueueOwnSteps() const {
  ResourceManager* loading = ResourceManager::instance.Get();
  // Without a resource manager no step is queued, and start-up still goes on.
  if (!loading) return;
  loading->AddToLoadingQueue(SetUpTweens, "Tweens", false);
  // The step holds its own copy of the name, so it does not need this component when it runs.
  if (!shaderVariantCollection.empty())
    loading->AddToLoadingQueue([collection = shaderVariantCollection] { ShaderWarmUp::WarmUpCollection(collection); },
                               "Default Shader variants", false);
  // This test only avoids queuing an empty step; the step asks for the list again when it runs.
  if (!App::GetAdditionalShaderVariantCollections().empty())
    loading->AddToLoadingQueue(
        [] {
          for (const std::string& collection : App::GetAdditionalShaderVariantCollections())
            ShaderWarmUp::WarmUpCollection(collection);
        },
        "Additional Shader variants", false);
  loading->AddToLoadingQueue(CollectGarbage, "Garbage collection", false);
}
