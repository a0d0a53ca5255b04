/*
 * Keeps the session number in step with its save file and with the game's events. The first frame
 * only queues the load and subscribes; the number then grows in StartNewSession, reached from the
 * first Init event or from a long enough pause. That method raises SessionStart, which this same
 * component listens to in order to report the session.
 */
#include "kernel/sessions/SessionManager.h"

#include "engine/host/Engine.h"
#include "engine/input/Application.h"
#include "kernel/app/Singleton.h"
#include "kernel/events/CoreEvents.h"
#include "kernel/events/EventManager.h"
#include "kernel/events/ProgressionEvents.h"
#include "kernel/events/ServiceEvents.h"
#include "kernel/loading/ResourceManager.h"
#include "kernel/save/GameSave.h"
#include "kernel/sessions/LocalDateTime.h"
#include "kernel/sessions/SessionAnalytics.h"

engine::Handle<SessionManager> SessionManager::instance;

void SessionManager::OnFirstFrame() {
  // The queued step and the pause listener test this handle before use, since either may run after
  // the component is gone.
  engine::Handle<SessionManager> self(this);
  if (ResourceManager* loading = ResourceManager::instance.Get())
    loading->AddToLoadingQueue([self] { if (self) self->Load(); }, STEP_NAME, false);
  if (EventManager* events = EventManager::instance.Get()) {
    events->AddListener<Events::Core::Init>(this, [this] {
      // Init can be raised again; only the first one heard by this component starts a session.
      if (firstSessionSent_) return;
      firstSessionSent_ = true;
      StartNewSession();
    });
    events->AddListener<Events::Progression::Start>(this, [this] { SessionAnalytics::OnSessionLevel(sessionNum); });
    events->AddListener<Events::Core::SessionStart>(this, [this] {
      SessionAnalytics::OnSessionTime(LocalDateTime::HourOf(LocalDateTime::Now()));
      SessionAnalytics::OnSessionStart(sessionNum);
    });
    // The number is read again from the file and replaces the one in memory.
    events->AddListener<Events::DataStorage::CloudSaveLoaded>(this, [this] { Load(); });
  }
  pauseListener_ = engine::Application::AddPauseListener([self](bool paused) {
    if (self) self->OnApplicationPause(paused);
  });
  Singleton::SetInstance(this, instance);
}

void SessionManager::OnDestroy() { engine::Application::RemoveListener(pauseListener_); }

void SessionManager::Load() {
  if (!GameSave::Exists(SAVE_FILE_NAME)) {
    InitFirstTime();
    return;
  }
  GameSave save(GameSave::Type::READ, -1);
  save.Load(SAVE_FILE_NAME);
  sessionNum = save.ReadInt(0);
}

void SessionManager::InitFirstTime() {
  // Zero is the count before any session, so the first one started from here is number 1.
  sessionNum = 0;
  Save();
}

void SessionManager::Save() {
  GameSave save(GameSave::Type::WRITE, SAVE_FILE_VERSION);
  save.WriteInt(sessionNum);
  save.Save(SAVE_FILE_NAME);
}

void SessionManager::StartNewSession() {
  sessionNum += 1;
  // Saved before the event is raised, so listeners run with the new number already written.
  Save();
  if (EventManager* events = EventManager::instance.Get()) events->Call<Events::Core::SessionStart>();
}

void SessionManager::OnApplicationPause(bool pause) {
  if (!firstSessionSent_) return;
  double now = engine::Engine::Get().clock().realtime();
  if (pause) {
    paused_ = true;
    pauseTime_ = now;
    return;
  }
  // A resume without a recorded pause has no start time to measure from.
  if (!paused_) return;
  paused_ = false;
  // Paused at 100 s and resumed at 190 s makes exactly 90 and starts a session; resumed at 189 s,
  // the old one goes on.
  if (now - pauseTime_ >= NEW_SESSION_PAUSE_THRESHOLD) StartNewSession();
}
