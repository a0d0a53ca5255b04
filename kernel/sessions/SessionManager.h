#pragma once
// Counts sessions in "session.bin": the first game-scene start of the process is a session, and
// so is every return to the game after a pause of at least 90 s of real time. Raises
// Events.Core.SessionStart and reports sessions and level starts to analytics.

#include <cstdint>

#include "engine/scene/Component.h"

class SessionManager : public engine::Component {
  COMPONENT_TYPE(SessionManager)

 public:
  static constexpr float NEW_SESSION_PAUSE_THRESHOLD = 90;
  static constexpr int32_t SAVE_FILE_VERSION = 0;
  static constexpr const char* SAVE_FILE_NAME = "session.bin";
  static constexpr const char* STEP_NAME = "SessionManager";

  static engine::Handle<SessionManager> instance;

  int32_t sessionNum = 0;

  int32_t GetSession() const { return sessionNum; }
  void Load();
  void InitFirstTime();
  void Save();
  // The platform's pause and resume notice; ignored until the first session has started.
  void OnApplicationPause(bool pause);

 protected:
  void OnFirstFrame() override;
  void OnDestroy() override;

 private:
  void StartNewSession();

  bool paused_ = false;
  double pauseTime_ = 0;
  bool firstSessionSent_ = false;
  int pauseListener_ = 0;
};
