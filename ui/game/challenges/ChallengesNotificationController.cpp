/*
 * The state is polled each frame, and `showing` remembers which look is set, so each animation
 * starts once per change and not every frame. Visibility rests on the group's alpha, which works
 * even without an animated element.
 */
#include "ui/game/challenges/ChallengesNotificationController.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "progression/challenges/ChallengesManager.h"
#include "progression/levels/LevelManager.h"
#include "ui/framework/animation/AnimatedUiElement.h"

namespace {
bool AnyChallengePlayed() {
  ChallengesManager* challenges = ChallengesManager::instance.Get();
  // Without the manager nothing is known to be unplayed: the badge stays off.
  return !challenges || challenges->HasAnyChallengeBeenPlayed();
}
}  // namespace

bool ChallengesNotificationController::ShouldShow() {
  LevelManager* levels = LevelManager::instance.Get();
  // Level 19 gives false and level 20 true, as long as no challenge has been played.
  return levels && levels->GetCommonLevelNumber() >= MIN_LEVEL && !AnyChallengePlayed();
}

void ChallengesNotificationController::OnFirstFrame() {
  animatedElement = gameObject().GetComponent<AnimatedUiElement>();
  canvasGroup = gameObject().GetComponent<engine::CanvasGroup>();
  // Added when absent, because OnFrame does nothing without a group.
  if (!canvasGroup) canvasGroup = &gameObject().AddComponent<engine::CanvasGroup>();
  if (animatedElement) animatedElement->Disappear(false);
  canvasGroup->alpha = 0;
  showing = false;
}

void ChallengesNotificationController::OnFrame() {
  if (!canvasGroup) return;
  if (!showing && ShouldShow()) {
    canvasGroup->alpha = 1;
    if (animatedElement) animatedElement->Appear(false);
    showing = true;
  } else if (showing && AnyChallengePlayed()) {
    // Hiding depends on the challenges alone, so a badge already up stays when the level manager
    // disappears.
    if (animatedElement) animatedElement->Disappear(false);
    canvasGroup->alpha = 0;
    showing = false;
  }
}
