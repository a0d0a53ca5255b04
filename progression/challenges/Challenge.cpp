/*
 * Tracks one try: activation opens it, and reaching the target or failing closes it while `active`
 * stays set.
 */
#include "progression/challenges/Challenge.h"

#include "kernel/events/ProgressionEvents.h"
#include "progression/challenges/ChallengesManager.h"

Challenge::Challenge(EventOwner owner) : owner_(std::move(owner)) {
  AddEventListener<Events::Progression::Fail>([this] { OnFail(); });
}

void Challenge::SetActive(bool value) {
  if (value && !active) tryOver = false;
  if (!value) tryOver = true;
  active = value;
}

void Challenge::SetProgress(int32_t value) {
  progress = value;
  int32_t target = GetTargetProgress();
  if (value < target) return;
  progress = target;
  // Winning a challenge that is already finished skips this block, so OnFinished() does not save
  // again.
  if (!finished) {
    finished = true;
    OnFinished();
  }
  tryOver = true;
}

void Challenge::OnFinished() {
  if (ChallengesManager* manager = ChallengesManager::instance.Get()) manager->OnChallengeFinished();
}
