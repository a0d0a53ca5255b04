/*
 * The home button restarts the scene, asks the panel manager to return to the challenge's box, and
 * then ends the try. Outside a challenge it only logs an error.
 */
#include "ui/game/challenges/ChallengeStartMenu.h"

#include <array>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "progression/challenges/ChallengesManager.h"
#include "ui/framework/panels/UiManagerBase.h"
#include "ui/game/common/MenuServices.h"
#include "ui/game/common/MenuWidgets.h"

void ChallengeStartMenu::OnFirstFrame() {
  MenuWidgets::Bind(gameObject(), "HomeButton", [this] { OnHomeButtonPressed(); });
}

void ChallengeStartMenu::OnHomeButtonPressed() {
  ChallengesManager* challenges = ChallengesManager::instance.Get();
  if (!challenges || !challenges->IsAnyChallengeActive()) {
    engine::Log::Error("The challenge start panel's home button was pressed outside a challenge", ToString());
    return;
  }
  MenuServices::RestartGameScene();
  if (UiManagerBase::main) {
    // The number is read before SetTryOver, while the check above still vouches for an active
    // challenge. The array holds the operation's single argument.
    std::array<UiData, 1> number{UiData(challenges->GetActiveChallengeNumber())};
    UiManagerBase::main->Invoke("ShowChallengeAfterSceneLoad", number);
  }
  // Challenge mode ends at the restart's end of the scene.
  challenges->SetTryOver();
}
