/*
 * Each box is filled by OnOpen, which writes the texts and binds the start button to the index it
 * was given. The start button of the first box goes straight to the challenges manager; that of
 * the second goes through a rewarded video, whose callback unlocks the challenge and then moves
 * the screen on to the first box.
 */
#include "ui/game/challenges/ChallengeBoxes.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "progression/challenges/ChallengesManager.h"
#include "ui/game/challenges/ChallengesMenu.h"
#include "ui/game/common/MenuServices.h"
#include "ui/game/common/MenuWidgets.h"

std::string ChallengeTitle(int32_t challengeIndex) { return "Challenge #" + std::to_string(challengeIndex + 1); }

void ChallengesMenuChallengeBox::OnOpen(int32_t challengeIndex) {
  ChallengesManager* manager = ChallengesManager::instance.Get();
  MenuWidgets::SetText(gameObject(), "Box/Description", manager ? manager->GetChallengeDescription(challengeIndex) : "");
  MenuWidgets::SetText(gameObject(), "Box/TopBar/Title", ChallengeTitle(challengeIndex));
  // Bound at each opening because the handler carries its index by value; the manager is looked up
  // only when the button is pressed.
  MenuWidgets::Bind(gameObject(), "Box/Buttons/Start", [challengeIndex] {
    if (ChallengesManager* challenges = ChallengesManager::instance.Get())
      challenges->StartChallenge(challengeIndex);
    else
      engine::Log::Error("No challenges manager: challenge #" + std::to_string(challengeIndex + 1) + " cannot start");
  });
}

void ChallengesMenuVideoLockBox::OnOpen(int32_t challengeIndex) {
  MenuWidgets::SetText(gameObject(), "Box/TopBar/Title", ChallengeTitle(challengeIndex));
  // A handle instead of `this`, so that the callback can test whether the box still exists.
  engine::Handle<ChallengesMenuVideoLockBox> self(this);
  MenuWidgets::Bind(gameObject(), "Box/Buttons/Start", [self, challengeIndex] {
    // The video may end after the screen or the whole scene is gone: everything is looked up again.
    MenuServices::ShowRewardedAd(PLACEMENT, [self, challengeIndex] {
      ChallengesManager* manager = ChallengesManager::instance.Get();
      ChallengeWinLevel* challenge = manager ? manager->GetChallenge(challengeIndex) : nullptr;
      if (!challenge) return;
      // The unlock comes before any work on the screen, so it takes effect even when the box or
      // its menu is gone.
      challenge->SetSpecialUnlockConditionComplete(true);
      engine::GameObject* parent = self ? self->gameObject().parent() : nullptr;
      if (ChallengesMenu* menu = parent ? parent->GetComponent<ChallengesMenu>() : nullptr) {
        // The buttons are redrawn after the unlock, so the video sign reflects the new state
        // before the challenge box opens.
        menu->HideVideoBox();
        menu->InitButtonsAppearance();
        menu->ShowChallenge(challengeIndex);
      }
      // The manager cannot be null here: without it there would be no challenge and the callback
      // would have returned.
      manager->OnChallengeVideoWatched();
    });
  });
}

void ChallengesMenuVideoLockBox::OnClosePressed() {
  engine::GameObject* parent = gameObject().parent();
  if (ChallengesMenu* menu = parent ? parent->GetComponent<ChallengesMenu>() : nullptr) menu->HideVideoBox();
}
