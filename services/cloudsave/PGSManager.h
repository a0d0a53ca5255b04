#pragma once
// Signs the player in to the game-services account at every start and on demand, and hosts the
// adoption of a cloud copy that is further ahead: the managers read their files again from it and
// the game scene restarts. Without a game-services client (no account) every sign-in fails and the
// game stays on its local files. It also delivers the client's answers, once per frame.

#include "engine/scene/Component.h"

class PGSManager : public engine::Component {
  COMPONENT_TYPE(PGSManager)

 public:
  // The time scale of the adoption frame: the world stands still while the files are read again.
  static constexpr float ADOPTION_TIME_SCALE = 0.0001f;

  static engine::Handle<PGSManager> instance;

  void SignIn();
  void SignInCallback(bool success);
  void SignOut();
  bool IsSignedIn() const;
  bool IsSignInOver() const { return lastSignInOver; }
  bool WasSignInSuccessful() const { return lastSignInSuccessful; }

  void ResetGameWithNewCloudSaves();
  // Decides on the cloud copy just read: adopts it with a scene restart, or wipes it; uploads
  // are enabled afterwards. After a failed read it does nothing.
  engine::Routine ResetWithCloudSaveInternal();

  bool lastSignInOver = false;
  bool lastSignInSuccessful = false;

 protected:
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnDestroy() override;

 private:
  void Authenticate();
};
