#pragma once
// Owns the two scenes and the overlay that hides every change: the one real scene change of the
// process (start-up scene to game scene) and, after that, every new level as a soft restart that
// loads no scene but raises End, PreInit and Init behind the opaque overlay. All waits count real
// time and every fade unscaled time, so they go on in slow motion.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

class TransitionOverlay;

class SceneTransitionManager : public engine::Component {
  COMPONENT_TYPE(SceneTransitionManager)

 public:
  enum class Scene : int32_t { NONE = 0, STARTUP = 1, GAME = 2 };

  static constexpr float OVERLAY_ALPHA_CHANGE_SPEED = 4;
  static constexpr float LOADING_SCREEN_LOAD_DELAY = 0.15f;
  static constexpr float LOADING_SCREEN_MIN_MAIN_DURATION = 0.1f;
  static constexpr float LOADING_SCREEN_END_DELAY = 0.05f;
  static constexpr int32_t GAME_SCENE_GARBAGE_COLLECT_LOAD_INTERVAL = 2;
  static constexpr float GAME_SCENE_GARBAGE_COLLECTION_INTERVAL = 60;

  static engine::Handle<SceneTransitionManager> instance;

  void TransitionFromStartupSceneToGameScene();
  // Every command that restarts the game scene (the console's "reset", the level and world keys)
  // asks this first: true once the start-up transition has completed. A restart cut into the
  // start-up would stop it before the game scene activates and leave the loading screen up.
  static bool CanRestartGameScene();
  void RestartGameScene();
  void CustomTransition(std::function<void()> action);

  float GetSceneLoadProgress() const { return sceneLoadProgress; }
  void SetExtraSceneLoadDelay(float delay) { extraSceneLoadDelay_ = delay; }
  float GetTimeSinceSceneStart() const;
  Scene GetCurrentScene() const { return currentScene_; }
  int32_t GetGameSceneLoadCount() const { return gameSceneLoadCount_; }
  float GetLastGarbageCollectionTime() const { return lastGarbageCollectionTime_; }
  static Scene GetSceneByName(std::string_view name);
  static std::string GetSceneName(Scene scene);

  // Fades the overlay from its alpha to the target in |alpha - target| / 4 seconds, linearly.
  // A fade under way is stopped first, without its end callback.
  void FadeOverlay(float targetAlpha, std::function<void()> onEnd = {});
  void SetOverlayColor(const glm::vec4& colour);

  // 0 during the loading queue, rising to 1 while the game scene loads; read by the loading bar.
  float sceneLoadProgress = 0;
  // Set by the start-up transition as its last step; it is never cleared.
  bool startupTransitionCompleted = false;

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;

 private:
  void UpdateSceneData();
  void TakeOverlay();
  void StartTransition(engine::Routine routine);
  engine::Routine StartupTransition();
  engine::Routine SoftRestart();
  engine::Routine Custom(std::function<void()> action);
  engine::Routine Fade(float from, float to, float duration, std::function<void()> onEnd);
  engine::Routine WaitAfterInit();
  engine::Routine RaisePreInitThenInit();
  static float RealTimeSinceStartup();

  engine::Handle<engine::GameObject> overlayObject_;
  TransitionOverlay* overlay_ = nullptr;  // a component of overlayObject_, read only while it lives
  float extraSceneLoadDelay_ = 0;
  float sceneStartTime_ = 0;
  float lastGarbageCollectionTime_ = 0;
  int32_t gameSceneLoadCount_ = 0;
  Scene currentScene_ = Scene::NONE;
  engine::RoutineId transitionRoutine_;
  engine::RoutineId fadeRoutine_;
};
