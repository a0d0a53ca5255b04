#pragma once
// The state of one run: waiting for the first touch, playing, won or failed. Each frame of play it
// measures how far the ball has come along the track, announces it and declares the win at the
// end of the track; it slows the whole game down after a win or a fail and brings it back to full
// speed after a revive. Other gameplay components read `GameManager::instance->state` directly;
// the query "IsPlaying" answers the same for the rest of the game.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Tween.h"

struct SfxConfig;

namespace gameplay {

class BallController;

class GameManager : public engine::Component {
  COMPONENT_TYPE(GameManager)

 public:
  enum class State : int32_t { PRE_INIT = 0, READY_TO_PLAY = 1, PLAYING = 2, WON = 3, FAILED = 4 };

  static constexpr float WIN_TIME_SCALE = 0.05f;
  static constexpr float WIN_TIME_SCALE_DURATION = 2;
  static constexpr float FAIL_TIME_SCALE = 0.1f;
  static constexpr float FAIL_TIME_SCALE_DURATION = 0.75f;
  static constexpr float REVIVE_TIME_SCALE_DURATION = 1;

  static engine::Handle<GameManager> instance;
  static constexpr const char* SFX_CONFIG = "config/sfx/GameSfx.json";

  State GetState() const { return state; }
  float GetProgress() const { return progress; }
  // Kills the time-scale tween and sets the scale at once.
  void SetTimeScale(float timeScale);
  // The first ball component below the scene object "Environment".
  void FindAndSetBall();

  // The game's own sound set, addressed as "game"; added to the sound effects at the first frame.
  std::shared_ptr<SfxConfig> sfxConfig;
  State state = State::PRE_INIT;
  // The ball's share of the track, 0 to 1; kept between levels.
  float progress = 0;
  engine::Tween timeTweener;
  engine::Handle<BallController> ball;
  float currentLevelTrackLength = 0;

  // Scene data: "sfxConfig", the asset path of the game's sound set.
  void ReadFields(engine::FieldReader& fields) override;

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  void OnInit();
  void OnPlay();
  void OnPassed();
  void OnFailed();
  void OnRevive();
  void UpdateStatus();
  void KillTimeTweener();
  void TweenTimeScale(float target, float duration, bool guardOnUpdate);
  void OnTimeScaleUpdate();

  std::string sfxConfigPath_ = SFX_CONFIG;
};

}  // namespace gameplay
