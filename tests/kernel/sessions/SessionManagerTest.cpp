/*
 * Checks when a new play session begins, what is saved for it and which analytics events go out.
 * The fixture fixes the local time at 08:30, starts the manager through the loading queue and
 * counts SessionStart events with a small listener component. Tests then raise the core Init event
 * or simulate a pause, and compare the session number, the flushed save file and the recorded
 * events.
 */
#include "kernel/sessions/SessionManager.h"

#include "kernel/events/ProgressionEvents.h"
#include "kernel/sessions/LocalDateTime.h"
#include "tests/kernel/sessions/SessionFixture.h"

namespace {

class SessionManagerTest : public SessionFixture {
 protected:
  void SetUp() override {
    SessionFixture::SetUp();
    LocalDateTime::SetSource([] { return LocalDateTime::FromDate(2024, 5, 17, 8, 30); });
    // The listener is added before the manager under test, and it subscribes during the first
    // frame that Start runs, so it is in place before a test raises Init.
    kept_->AddComponent<EventCounter>();
  }
  void TearDown() override {
    LocalDateTime::SetSource(nullptr);
    SessionFixture::TearDown();
  }
  SessionManager& Start() {
    auto& sessions = kept_->AddComponent<SessionManager>();
    RunLoadingQueue();
    return sessions;
  }
  static void RaiseInit() { EventManager::instance->Call<Events::Core::Init>(); }
  // The flush has to come first: it pushes a pending save out to the file that is then loaded.
  int32_t StoredSession() {
    Flush();
    GameSave save(GameSave::Type::READ, -1);
    save.Load(SessionManager::SAVE_FILE_NAME);
    return save.ReadInt(-1);
  }
  // Real time passes while paused: frames of the given length.
  void PauseFor(SessionManager& sessions, double seconds) {
    // Ten frames of a tenth of the pause each add up to the full length, for example 10 x 8.9 = 89
    // seconds. The normal frame time is restored before resuming, so frames run afterwards are not
    // stretched.
    sessions.OnApplicationPause(true);
    engine().clock().SetVirtualFrameTime(seconds / 10);
    RunFrames(10);
    engine().clock().SetVirtualFrameTime(testing_support::FRAME_TIME);
    sessions.OnApplicationPause(false);
  }

  struct EventCounter : engine::Component {
    COMPONENT_TYPE(EventCounter)
    static inline int sessionStarts = 0;
    // The counter is static and outlives the component, so it goes back to zero for each new test.
    void OnCreate() override { sessionStarts = 0; }
    void OnFirstFrame() override {
      EventManager::instance->AddListener<Events::Core::SessionStart>(this, [] { ++sessionStarts; });
    }
  };
};

TEST_F(SessionManagerTest, FirstStartSavesZeroAndTheFirstInitStartsSessionOne) {
  auto& sessions = Start();
  EXPECT_EQ(SessionManager::instance.Get(), &sessions);
  EXPECT_EQ(StoredSession(), 0);

  RaiseInit();
  RaiseInit();  // later restarts of the game scene are not sessions

  EXPECT_EQ(sessions.GetSession(), 1);
  EXPECT_EQ(EventCounter::sessionStarts, 1);
  EXPECT_EQ(StoredSession(), 1);
  EXPECT_EQ(analytics_.events, (std::vector<std::string>{"Session:Hour:08", "Session:Start:01"}));
}

// The saved 6 becomes 7 on Init. Progression Start then adds the level event under the same
// two-digit number without starting another session.
TEST_F(SessionManagerTest, TheCountGoesOnFromTheSavedOne) {
  GameSave save(GameSave::Type::WRITE, 0);
  save.WriteInt(6);
  PutFile("session.bin", save.data());
  auto& sessions = Start();

  RaiseInit();
  EventManager::instance->Call<Events::Progression::Start>();

  EXPECT_EQ(sessions.GetSession(), 7);
  EXPECT_EQ(StoredSession(), 7);
  EXPECT_EQ(analytics_.events,
            (std::vector<std::string>{"Session:Hour:08", "Session:Start:07", "Session:Level:07"}));
}

TEST_F(SessionManagerTest, FromSessionOneHundredOnlyTheHourIsReported) {
  GameSave save(GameSave::Type::WRITE, 0);
  // Init raises the saved 99 to 100, the first number for which the start and level events are
  // left out.
  save.WriteInt(99);
  PutFile("session.bin", save.data());
  Start();

  RaiseInit();
  EventManager::instance->Call<Events::Progression::Start>();

  EXPECT_EQ(analytics_.events, std::vector<std::string>{"Session:Hour:08"});
}

struct PauseCase {
  const char* name;
  double pauseSeconds;
  int32_t sessionAfter;
};

void PrintTo(const PauseCase& c, std::ostream* os) { *os << c.name; }

class SessionPause : public SessionManagerTest, public ::testing::WithParamInterface<PauseCase> {};

TEST_P(SessionPause, OnlyAPauseOfNinetySecondsStartsASession) {
  auto& sessions = Start();
  RaiseInit();

  PauseFor(sessions, GetParam().pauseSeconds);

  EXPECT_EQ(sessions.GetSession(), GetParam().sessionAfter);
  EXPECT_EQ(EventCounter::sessionStarts, GetParam().sessionAfter);
}

// The limit is inclusive: 89 seconds keeps session 1, while exactly 90 starts session 2.
INSTANTIATE_TEST_SUITE_P(Cases, SessionPause,
                         ::testing::Values(PauseCase{"EightyNineSeconds", 89, 1}, PauseCase{"NinetySeconds", 90, 2},
                                           PauseCase{"AnHour", 3600, 2}));

TEST_F(SessionManagerTest, PausesBeforeTheFirstSessionAreIgnored) {
  auto& sessions = Start();
  // Ten minutes is far over the ninety-second limit, yet the count stays 0 because no Init has
  // come. The first Init afterwards still gives session 1, so the early pause leaves nothing
  // behind.
  PauseFor(sessions, 600);
  EXPECT_EQ(sessions.GetSession(), 0);
  RaiseInit();
  EXPECT_EQ(sessions.GetSession(), 1);
}

}  // namespace
