/*
 * Starts a sign-in or sign-out when pressed and swaps the label for a wait indicator while either
 * manager is still busy. ShouldShowWait works out the pending state from the managers each time,
 * so the component stores none itself, and Refresh turns that answer into the label text and two
 * opposite fades. The longer work runs in routines that poll the manager singletons between frames
 * and call Refresh again when something has settled.
 */
#include "services/cloudsave/SignInButton.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasGroupFade.h"
#include "engine/ui/Text.h"
#include "services/cloudsave/PGSManager.h"
#include "services/cloudsave/PGSSaveManager.h"

namespace {
engine::CanvasGroup* GroupOf(engine::GameObject* object) {
  return object ? object->GetComponent<engine::CanvasGroup>() : nullptr;
}
}  // namespace

void SignInButton::OnFirstFrame() {
  engine::Button* button = gameObject().GetComponent<engine::Button>();
  if (!button) {
    engine::Log::Error("The sign-in button needs a button on its object", ToString());
    return;
  }
  // The listener holds a handle instead of `this`, so a click that arrives after the component is
  // gone does nothing.
  engine::Handle<SignInButton> self(this);
  button->onClick.AddListener([self] {
    if (self) self->OnPressed();
  });
}

bool SignInButton::ShouldShowWait() const {
  PGSManager* signIn = PGSManager::instance.Get();
  PGSSaveManager* cloud = PGSSaveManager::instance.Get();
  // An absent manager counts as finished, otherwise the indicator would never go away without it.
  return (signIn && !signIn->IsSignInOver()) || (cloud && !cloud->IsLoadAllOver());
}

void SignInButton::Refresh(bool initial) {
  PGSManager* signIn = PGSManager::instance.Get();
  engine::GameObject* label = gameObject().Find("Text");
  if (engine::Text* text = label ? label->GetComponent<engine::Text>() : nullptr)
    text->text = signIn && signIn->IsSignedIn() ? SIGN_OUT_TEXT : SIGN_IN_TEXT;
  engine::CanvasGroup* waitGroup = GroupOf(gameObject().Find("Wait"));
  engine::CanvasGroup* textGroup = GroupOf(label);
  if (!waitGroup || !textGroup)
    engine::Log::Error("The sign-in button needs the children \"Text\" and \"Wait\" with panel groups", ToString());
  bool wait = ShouldShowWait();
  Fade(waitGroup, wait ? 1 : 0);
  Fade(textGroup, wait ? 0 : 1);
  // Only the initial call starts the poll. WaitPoll ends with Refresh(false), which therefore
  // cannot start another one.
  if (initial && wait) {
    StopAllRoutines();
    StartRoutine(WaitPoll());
  }
}

void SignInButton::Fade(engine::CanvasGroup* group, float alpha) {
  if (!group) return;
  // A fade still running would go on changing the same alpha against the new one.
  engine::Tween::KillAll(group);
  engine::FadeCanvasGroup(*group, alpha, FADE_DURATION);
}

engine::Routine SignInButton::WaitPoll() {
  auto over = [this] { return !ShouldShowWait(); };
  co_await engine::WaitUntil{over};
  Refresh(false);
}

void SignInButton::OnPressed() {
  if (ShouldShowWait()) return;
  PGSManager* signIn = PGSManager::instance.Get();
  if (!signIn) return;
  StartRoutine(signIn->IsSignedIn() ? SignOutRoutine() : SignInRoutine());
}

engine::Routine SignInButton::SignInRoutine() {
  PGSManager::instance->SignIn();
  Refresh(false);
  // The singleton is looked up at every poll because it may disappear during the wait; that also
  // ends the wait, so it is tested again below.
  auto signInOver = [] { return !PGSManager::instance || PGSManager::instance->IsSignInOver(); };
  co_await engine::WaitUntil{signInOver};
  if (!PGSManager::instance || !PGSManager::instance->WasSignInSuccessful()) {
    Refresh(false);
    co_return;
  }
  if (PGSSaveManager* cloud = PGSSaveManager::instance.Get()) cloud->LoadAll(true);
  auto readOver = [] { return !PGSSaveManager::instance || PGSSaveManager::instance->IsLoadAllOver(); };
  co_await engine::WaitUntil{readOver};
  Refresh(false);
  if (PGSManager* signIn = PGSManager::instance.Get()) signIn->ResetGameWithNewCloudSaves();
}

engine::Routine SignInButton::SignOutRoutine() {
  PGSManager::instance->SignOut();
  co_await engine::WaitRealSeconds{SIGN_OUT_UPLOAD_STOP_DELAY};
  if (PGSSaveManager* cloud = PGSSaveManager::instance.Get()) cloud->DisableCloudSaveSave();
  // The label is redrawn only here, after the delay has passed.
  Refresh(false);
}
