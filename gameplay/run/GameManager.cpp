/*
 * Turns the progression events into one run state and a speed for the game clock. While the state
 * is PLAYING, OnFrame compares the ball's position with the track length and raises Win at the
 * end; OnPassed, answering that same event, moves the state to WON, which stops the check. Win,
 * fail and revive each start a tween of the time scale, held in timeTweener, and the old tween is
 * killed before a new one takes its place.
 */
#include "gameplay/run/GameManager.h"

#include <algorithm>

#include "engine/data/FieldReader.h"
#include "engine/host/Engine.h"
#include "engine/input/Application.h"
#include "engine/input/Key.h"
#include "engine/scene/GameObject.h"
#include "gameplay/ball/BallController.h"
#include "gameplay/run/TrackProgress.h"
#include "gameplay/track/EnvironmentController.h"
#include "gameplay/track/EnvironmentObject.h"
#include "kernel/app/Singleton.h"
#include "kernel/audio/AudioManager.h"
#include "kernel/events/CoreEvents.h"
#include "kernel/events/EventManager.h"
#include "kernel/events/ProgressionEvents.h"
#include "kernel/input/Input.h"
#include "kernel/messages/MessageManager.h"
#include "kernel/vibration/VibrationManager.h"
#include "ui/game/manager/UiManager.h"

namespace gameplay {

engine::Handle<GameManager> GameManager::instance;

namespace {
engine::Clock& GameClock() { return engine::Engine::Get().clock(); }
}  // namespace

void GameManager::ReadFields(engine::FieldReader& fields) { fields.Read("sfxConfig", sfxConfigPath_); }

void GameManager::OnCreate() {
  Singleton::SetInstance(this, instance);
  if (!sfxConfigPath_.empty()) sfxConfig = SfxConfig::Load(sfxConfigPath_);
}

void GameManager::OnFirstFrame() {
  EventManager& bus = *EventManager::instance;
  bus.AddListener<Events::Core::Init>(this, [this] { OnInit(); });
  bus.AddListener<Events::Progression::Start>(this, [this] { OnPlay(); });
  bus.AddListener<Events::Progression::Win>(this, [this] { OnPassed(); });
  bus.AddListener<Events::Progression::Fail>(this, [this] { OnFailed(); });
  bus.AddListener<Events::Progression::Revive>(this, [this] { OnRevive(); });
  // Answered through the slot, so a query after this manager is gone reads "not playing".
  MessageManager::instance->Listen("IsPlaying", [] { return instance && instance->state == State::PLAYING; });
  if (SfxManager* sfx = AudioManager::Sfx(); sfx && sfxConfig) sfx->AddConfig(sfxConfig);
}

void GameManager::SetTimeScale(float timeScale) {
  // Killed first, or the tween's next step would overwrite the scale set here.
  timeTweener.Kill();
  timeTweener = {};
  GameClock().SetTimeScale(timeScale);
}

void GameManager::FindAndSetBall() {
  // Cleared first, so a search that finds nothing leaves no ball from an earlier run behind.
  ball = {};
  if (engine::GameObject* environment = FindEnvironmentObject())
    ball = environment->GetComponentInChildren<BallController>(true);
}

void GameManager::OnFrame() {
  if (state == State::PLAYING) UpdateStatus();
  // The back key goes to the panel manager first; untaken, the game goes to the background.
  if (Input::GetKeyDown(engine::Key::Escape) && !UiManager::HandleBackButton()) engine::Application::MoveToBackground();
}

void GameManager::UpdateStatus() {
  // Without a ball the search is repeated each frame, and neither progress nor a win is announced
  // until it succeeds.
  if (!ball) FindAndSetBall();
  if (!ball) return;
  // A ball at z = 30 on a track of 120 gives 0.25.
  progress = TrackProgress(ball->transform().position().z, currentLevelTrackLength);
  EventManager::instance->Call(Events::Progression::LevelProgressChanged(progress));
  // Read again: a listener of the progress may have moved the ball.
  if (ball && ball->transform().position().z >= currentLevelTrackLength)
    EventManager::instance->Call(Events::Progression::Win(0, false, 0));
}

void GameManager::OnInit() {
  state = State::READY_TO_PLAY;
  GameClock().SetTimeScale(1);
  KillTimeTweener();
}

void GameManager::OnPlay() {
  state = State::PLAYING;
  currentLevelTrackLength =
      EnvironmentController::instance ? EnvironmentController::instance->GetCurrentLevelTrackLength() : 0;
  FindAndSetBall();
}

void GameManager::OnPassed() {
  KillTimeTweener();
  state = State::WON;
  // Over 2 seconds the scale falls in a straight line to 0.05: from 1 it passes 0.525 after one
  // second.
  TweenTimeScale(WIN_TIME_SCALE, WIN_TIME_SCALE_DURATION, true);
  if (SfxManager* sfx = AudioManager::Sfx()) {
    sfx->Play("win");
    sfx->Play("confetti-burst");
  }
  VibrationManager::Win();
}

void GameManager::OnFailed() {
  KillTimeTweener();
  state = State::FAILED;
  TweenTimeScale(FAIL_TIME_SCALE, FAIL_TIME_SCALE_DURATION, true);
  VibrationManager::Fail();
}

void GameManager::OnRevive() {
  KillTimeTweener();
  // Started without the per-update guard: the state is PLAYING during this ramp, so
  // OnTimeScaleUpdate would jump to full speed on the first step. Here it runs on completion only.
  TweenTimeScale(1, REVIVE_TIME_SCALE_DURATION, false);
  state = State::PLAYING;
}

void GameManager::KillTimeTweener() {
  if (timeTweener.IsActive()) timeTweener.Kill();
  timeTweener = {};
}

void GameManager::TweenTimeScale(float target, float duration, bool guardOnUpdate) {
  engine::Handle<GameManager> self(this);
  auto guard = [self] {
    if (self) self->OnTimeScaleUpdate();
  };
  // Unscaled time matters, since the tween changes the very scale that would otherwise slow it
  // down.
  timeTweener = engine::Tween::To<float>([] { return GameClock().timeScale(); },
                                         [](float scale) { GameClock().SetTimeScale(scale); }, target, duration)
                    .SetEase(engine::Ease::Linear)
                    .SetUpdate(engine::TimeMode::Unscaled)
                    .SetLink(engine::Handle<engine::GameObject>(&gameObject()))
                    .OnComplete(guard);
  if (guardOnUpdate) timeTweener.OnUpdate(guard);
}

// Lets a slowdown run on only while the state is WON or FAILED; in any other state it drops the
// tween and restores full speed. After a revive it is the normal end of the ramp.
void GameManager::OnTimeScaleUpdate() {
  if (state == State::WON || state == State::FAILED) return;
  timeTweener.Kill();
  timeTweener = {};
  GameClock().SetTimeScale(1);
}

}  // namespace gameplay
