/*
 * Runs the sign-in and keeps its outcome in two flags that PGSSaveManager's read routine waits on.
 * Authenticate reaches the client, and every outcome comes back through SignInCallback, at once
 * when there is no client. After a late read of the cloud copy, a routine here settles between
 * cloud and local files and restarts the game scene if the cloud wins.
 */
#include "services/cloudsave/PGSManager.h"

#include "engine/core/Log.h"
#include "engine/host/Engine.h"
#include "engine/platform/GameServicesClient.h"
#include "kernel/scenes/SceneTransitionManager.h"
#include "services/cloudsave/PGSSaveManager.h"

engine::Handle<PGSManager> PGSManager::instance;

void PGSManager::OnFirstFrame() {
  instance = engine::Handle<PGSManager>(this);
  lastSignInOver = false;
  lastSignInSuccessful = false;
  Authenticate();
}

void PGSManager::OnDestroy() {
  // Cleared only if it still points here, so a successor that has already registered itself is
  // kept.
  if (instance.Get() == this) instance = {};
}

void PGSManager::OnFrame() {
  if (engine::GameServicesClient* client = engine::GameServicesClient::Current()) client->Poll();
}

void PGSManager::Authenticate() {
  engine::GameServicesClient* client = engine::GameServicesClient::Current();
  if (!client) {
    SignInCallback(false);
    return;
  }
  engine::Handle<PGSManager> self(this);
  client->Authenticate([self](bool success) {
    // The answer can arrive after this component is gone; the handle then tests false and the
    // answer is dropped.
    if (self) self->SignInCallback(success);
  });
}

void PGSManager::SignIn() {
  if (IsSignedIn()) {
    engine::Log::Warning("Attempted to sign in while a user has already signed in", ToString());
    return;
  }
  // Both flags go back before the new attempt, so that whoever waits for IsSignInOver does not
  // take the previous result for this one.
  lastSignInOver = false;
  lastSignInSuccessful = false;
  Authenticate();
}

void PGSManager::SignInCallback(bool success) {
  lastSignInOver = true;
  lastSignInSuccessful = success;
  if (!success) {
    engine::Log::Warning("Sign-in failed", ToString());
    return;
  }
  engine::GameServicesClient* client = engine::GameServicesClient::Current();
  engine::Log::Message("Signed in as: " + (client ? client->UserName() : std::string()), ToString());
  if (client) client->SetPopupsAtTop();
}

void PGSManager::SignOut() {
  if (!IsSignedIn()) {
    engine::Log::Warning("Sign-out was unnecessary", ToString());
    return;
  }
  engine::GameServicesClient::Current()->SignOut();
}

bool PGSManager::IsSignedIn() const {
  engine::GameServicesClient* client = engine::GameServicesClient::Current();
  return client && client->IsAuthenticated();
}

void PGSManager::ResetGameWithNewCloudSaves() { StartRoutine(ResetWithCloudSaveInternal()); }

engine::Routine PGSManager::ResetWithCloudSaveInternal() {
  engine::Handle<PGSSaveManager> backend = PGSSaveManager::instance;
  // Files queued since a sign-out must not replace a cloud copy that could not be read.
  if (!backend || !backend->BeginCloudMode()) co_return;
  // The wipe only changes the copy in memory and marks it changed; enabling uploads is what lets
  // the loop send it.
  if (!backend->IsCloudSaveWorthLoading()) {
    backend->WipeCloudSave();
    backend->EnableCloudSaveSave();
    co_return;
  }
  engine::Clock& clock = engine::Engine::Get().clock();
  clock.SetTimeScale(ADOPTION_TIME_SCALE);
  backend->AdoptCloudSave();
  // The managers get one frame at the slowed time scale to settle before the clock runs normally
  // again.
  co_await engine::NextFrame{};
  clock.SetTimeScale(1);
  // The backend is tested again because it may have been destroyed during the frame waited.
  if (backend) backend->EnableCloudSaveSave();
  if (SceneTransitionManager* transition = SceneTransitionManager::instance.Get()) transition->RestartGameScene();
}
