/*
 * Filters the ball's collisions down to obstacles of type `SECOND` and, while the run is
 * undecided, raises the Fail event with the progress percentage, then plays the sound.
 */
#include "gameplay/ball/BallDeathCollider.h"

#include "engine/physics/Collision.h"
#include "engine/scene/GameObject.h"
#include "gameplay/obstacles/ObstacleController.h"
#include "gameplay/run/GameManager.h"
#include "gameplay/run/TrackProgress.h"
#include "kernel/audio/AudioManager.h"
#include "kernel/events/EventManager.h"
#include "kernel/events/ProgressionEvents.h"

namespace gameplay {

void BallDeathCollider::OnCollisionEnter(const engine::Collision& collision) {
  const ObstacleController* obstacle =
      collision.gameObject ? collision.gameObject->GetComponent<ObstacleController>() : nullptr;
  if (!obstacle || obstacle->type != ObstacleController::Type::SECOND) return;
  GameManager* run = GameManager::instance.Get();
  // The ball still rolls after a win, so a late touch must not undo it; further touches after a
  // fail must not report it twice.
  if (!run || run->state == GameManager::State::WON || run->state == GameManager::State::FAILED) return;
  EventManager::instance->Call(Events::Progression::Fail(ProgressPercent(run->progress), true));
  if (SfxManager* sfx = AudioManager::Sfx()) sfx->Play("fail");
}

}  // namespace gameplay
