/*
 * Runs each transition as a coroutine that does its work behind an overlay and then fades the
 * overlay out. StartTransition lets one transition run at a time, while the fade is a separate
 * routine they share, so a transition waits for it by a fixed time or through its end callback.
 * Init events lead back to UpdateSceneData, which counts game scene starts and decides when to
 * collect garbage. The overlay is taken in OnFirstFrame; without it, a fade ends at once.
 */
#include "kernel/scenes/SceneTransitionManager.h"

#include <cmath>
#include <memory>

#include "engine/core/Log.h"
#include "engine/host/Engine.h"
#include "engine/render/Camera.h"
#include "kernel/app/App.h"
#include "kernel/app/GarbageCollection.h"
#include "kernel/app/Singleton.h"
#include "kernel/events/CoreEvents.h"
#include "kernel/events/EventManager.h"
#include "kernel/loading/ResourceManager.h"
#include "kernel/scenes/TransitionOverlay.h"

using engine::GameObject;

engine::Handle<SceneTransitionManager> SceneTransitionManager::instance;

namespace {
constexpr const char* GAME_SCENE_NAME = "GameScene";
constexpr const char* STARTUP_SCENE_NAME = "StartupScene";
constexpr float LOAD_PROGRESS_HELD_BACK = 0.9f;  // a held-back load stops here until activation
}  // namespace

float SceneTransitionManager::RealTimeSinceStartup() {
  return static_cast<float>(engine::Engine::Get().clock().realtime());
}

SceneTransitionManager::Scene SceneTransitionManager::GetSceneByName(std::string_view name) {
  if (name == STARTUP_SCENE_NAME) return Scene::STARTUP;
  if (name == GAME_SCENE_NAME) return Scene::GAME;
  return Scene::NONE;
}

std::string SceneTransitionManager::GetSceneName(Scene scene) {
  switch (scene) {
    case Scene::NONE: return "None";
    case Scene::STARTUP: return STARTUP_SCENE_NAME;
    case Scene::GAME: return GAME_SCENE_NAME;
  }
  return "undefined";
}

float SceneTransitionManager::GetTimeSinceSceneStart() const { return RealTimeSinceStartup() - sceneStartTime_; }

void SceneTransitionManager::OnCreate() { Singleton::SetInstance(this, instance); }

void SceneTransitionManager::OnFirstFrame() {
  UpdateSceneData();
  TakeOverlay();
  // A soft restart loads no scene, so the Init event is what makes it count as a new scene start.
  if (EventManager::instance)
    EventManager::instance->AddListener<Events::Core::Init>(&gameObject(), [this] { UpdateSceneData(); });
}

void SceneTransitionManager::TakeOverlay() {
  GameObject* other = engine::Engine::Get().scenes().activeScene().Find("Other", true);
  GameObject* overlayObject = other ? other->Find("SceneTransitionOverlay") : nullptr;
  TransitionOverlay* overlay = overlayObject ? overlayObject->GetComponent<TransitionOverlay>() : nullptr;
  if (!overlay) {
    engine::Log::Error("The scene has no Other/SceneTransitionOverlay with an overlay; transitions will not fade",
                       ToString());
    return;
  }
  // The two are set together, so a live overlayObject_ means that overlay_ may be used; the other
  // methods test the handle alone.
  overlayObject_ = overlayObject;
  overlay_ = overlay;
  overlayObject->SetParent(nullptr, true);
  overlayObject->SetActive(true);
}

void SceneTransitionManager::UpdateSceneData() {
  currentScene_ = GetSceneByName(engine::Engine::Get().scenes().activeScene().name());
  sceneStartTime_ = RealTimeSinceStartup();
  // The start-up scene sets its start time but is neither counted nor a reason to collect garbage.
  if (currentScene_ == Scene::STARTUP) return;
  int32_t n = gameSceneLoadCount_;
  bool collect = false;
  // Here n is the number of earlier game scene starts. With an interval of 2, n = 0 never
  // collects, n = 1 collects if at least 60 seconds have passed since the last collection, and n =
  // 2 always collects.
  if (n > 0 && n % GAME_SCENE_GARBAGE_COLLECT_LOAD_INTERVAL == 0)
    collect = true;
  else if (n % GAME_SCENE_GARBAGE_COLLECT_LOAD_INTERVAL == 1)
    collect = RealTimeSinceStartup() - lastGarbageCollectionTime_ >= GAME_SCENE_GARBAGE_COLLECTION_INTERVAL;
  if (collect) {
    CollectGarbage();
    // Read again after the collection, so the time it took does not count towards the next
    // interval.
    lastGarbageCollectionTime_ = RealTimeSinceStartup();
  }
  gameSceneLoadCount_ = n + 1;
  engine::Log::Message("Game scene start " + std::to_string(gameSceneLoadCount_));
}

void SceneTransitionManager::SetOverlayColor(const glm::vec4& colour) {
  if (overlayObject_) overlay_->SetColor(colour);
}

void SceneTransitionManager::FadeOverlay(float targetAlpha, std::function<void()> onEnd) {
  StopRoutine(fadeRoutine_);
  if (!overlayObject_) {
    // Without an overlay there is nothing to fade: the fade ends at once.
    if (onEnd) onEnd();
    return;
  }
  // Enabled before the fade starts, because an earlier fade to 0 has switched the canvas off.
  overlay_->SetCanvasEnabled(true);
  float from = overlay_->Alpha();
  // The speed is constant, so a shorter way takes less time: from 0.25 to 1 takes 0.75 / 4 =
  // 0.1875 seconds. When the alpha is already at the target the duration is 0, and Fade skips its
  // loop, which also avoids dividing by zero.
  float duration = std::abs(from - targetAlpha) / OVERLAY_ALPHA_CHANGE_SPEED;
  fadeRoutine_ = StartRoutine(Fade(from, targetAlpha, duration, std::move(onEnd)));
}

engine::Routine SceneTransitionManager::Fade(float from, float to, float duration, std::function<void()> onEnd) {
  const engine::Clock& clock = engine::Engine::Get().clock();
  for (float elapsed = 0; elapsed < duration;) {
    co_await engine::NextFrame{};
    // The overlay's object may be destroyed during the wait, so the handle is tested again before
    // overlay_ is touched.
    if (!overlayObject_) co_return;
    elapsed += clock.unscaledDeltaTime();
    overlay_->SetAlpha(from + (to - from) * std::min(1.0f, elapsed / duration));
  }
  if (!overlayObject_) co_return;
  overlay_->SetAlpha(to);
  // The exact comparison works because it tests the requested target, not the alpha computed in
  // the loop.
  if (to == 0) overlay_->SetCanvasEnabled(false);
  if (onEnd) onEnd();
}

void SceneTransitionManager::StartTransition(engine::Routine routine) {
  // Stops the transition but not its fade, which goes on until it ends or FadeOverlay replaces it.
  StopRoutine(transitionRoutine_);
  transitionRoutine_ = StartRoutine(std::move(routine));
}

void SceneTransitionManager::TransitionFromStartupSceneToGameScene() { StartTransition(StartupTransition()); }
bool SceneTransitionManager::CanRestartGameScene() {
  SceneTransitionManager* transitions = instance.Get();
  return transitions && transitions->startupTransitionCompleted;
}
void SceneTransitionManager::RestartGameScene() { StartTransition(SoftRestart()); }
void SceneTransitionManager::CustomTransition(std::function<void()> action) {
  StartTransition(Custom(std::move(action)));
}

engine::Routine SceneTransitionManager::RaisePreInitThenInit() {
  if (EventManager::instance) EventManager::instance->Call<Events::Core::PreInit>();
  // Separates the two events, so work that PreInit listeners leave for later in the frame can
  // finish before Init. The event manager is looked up again afterwards because it may be gone by
  // then.
  co_await engine::EndOfFrame{};
  if (EventManager::instance) EventManager::instance->Call<Events::Core::Init>();
}

engine::Routine SceneTransitionManager::WaitAfterInit() {
  // Waits at least one frame even without an extra delay, so the fade-out does not start in the
  // same step as the Init listeners.
  if (extraSceneLoadDelay_ > 0)
    co_await engine::WaitRealSeconds{extraSceneLoadDelay_};
  else
    co_await engine::NextFrame{};
}

engine::Routine SceneTransitionManager::StartupTransition() {
  sceneLoadProgress = 0;
  engine::Camera* mainCamera = engine::Camera::main();
  glm::vec4 background = mainCamera ? mainCamera->backgroundColour : glm::vec4(0, 0, 0, 1);
  SetOverlayColor({glm::vec3(background), 1});
  FadeOverlay(0);
  // A full fade takes 1 / 4 = 0.25 seconds; with the load delay of 0.15 the queue starts after 0.4
  // seconds, when the loading screen is in view.
  co_await engine::WaitRealSeconds{1 / OVERLAY_ALPHA_CHANGE_SPEED + LOADING_SCREEN_LOAD_DELAY};

  float queueStart = GetTimeSinceSceneStart();
  ResourceManager* queue = ResourceManager::instance.Get();
  if (queue) queue->ProcessLoadingQueue();
  // Both conditions must hold: the queue is done, and at least 0.1 seconds have passed, so an
  // empty queue does not rush the screen. The manager is looked up at each poll, and a missing one
  // counts as done.
  co_await engine::WaitUntil{[this, queueStart] {
    ResourceManager* queue = ResourceManager::instance.Get();
    return (!queue || queue->IsLoadingDone()) &&
           GetTimeSinceSceneStart() - queueStart >= LOADING_SCREEN_MIN_MAIN_DURATION;
  }};

  auto load = engine::Engine::Get().scenes().LoadSceneAsync(GAME_SCENE_NAME);
  // Holds the loaded scene back until the overlay is opaque; otherwise the switch would be seen.
  load->allowActivation = false;
  while (load->progress < LOAD_PROGRESS_HELD_BACK) {
    if (load->failed) {
      engine::Log::Error(std::string("The game scene \"") + GAME_SCENE_NAME + "\" cannot be loaded", ToString());
      // Leaves startupTransitionCompleted false, so CanRestartGameScene goes on answering false.
      co_return;
    }
    // Rescales the held-back range to 0..1 for the loading bar: a progress of 0.45 is shown as
    // 0.5.
    sceneLoadProgress = load->progress / LOAD_PROGRESS_HELD_BACK;
    co_await engine::NextFrame{};
  }
  sceneLoadProgress = 1;
  co_await engine::WaitRealSeconds{LOADING_SCREEN_END_DELAY};

  SetOverlayColor({glm::vec3(App::GetTransitionColor()), 1});
  FadeOverlay(1);
  co_await engine::WaitRealSeconds{1 / OVERLAY_ALPHA_CHANGE_SPEED};

  load->allowActivation = true;
  while (!load->isDone) co_await engine::NextFrame{};

  // Set before Init is raised, so the 60 seconds tested at the second game scene start are counted
  // from here.
  lastGarbageCollectionTime_ = RealTimeSinceStartup();
  co_await RaisePreInitThenInit();
  co_await WaitAfterInit();
  FadeOverlay(0);
  startupTransitionCompleted = true;
}

engine::Routine SceneTransitionManager::SoftRestart() {
  // Shared with the fade, which may outlive this routine when another transition cuts it.
  auto fadeFinished = std::make_shared<bool>(false);
  FadeOverlay(1, [fadeFinished] { *fadeFinished = true; });
  while (!*fadeFinished) co_await engine::NextFrame{};
  co_await engine::NextFrame{};
  if (EventManager::instance) EventManager::instance->Call<Events::Core::End>();
  co_await RaisePreInitThenInit();
  co_await WaitAfterInit();
  FadeOverlay(0);
}

engine::Routine SceneTransitionManager::Custom(std::function<void()> action) {
  FadeOverlay(1);
  // Long enough for a full fade from 0 to 1, so the action runs behind an opaque overlay.
  co_await engine::WaitRealSeconds{1 / OVERLAY_ALPHA_CHANGE_SPEED};
  if (action) action();
  co_await engine::NextFrame{};
  FadeOverlay(0);
}
