/*
 * Drives the overlay with scripted probes on the engine's clock, so intervals and fades can be
 * measured in frames without a network. A test sets the shared answer, starts the overlay, and
 * raises Init where a scene would start. Checks run in the background and only update the
 * connected state; it is at Init that the overlay may appear and block the game. The last test
 * leaves probing aside and asks the showing rule directly.
 */
#include "services/connectivity/NoInternetOverlay.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "kernel/sessions/SessionManager.h"
#include "tests/services/connectivity/OverlayFixture.h"
#include "ui/framework/panels/UiManagerBase.h"

namespace {

using Outcome = ProbeClient::Outcome;

// Every probe reads `answer` from the first pump after its start, as the
// network's answers come, until it is stopped.
class ScriptedProbes final : public ProbeClient {
 public:
  // Until a test changes this, probes stay unanswered and a check does not end.
  Outcome answer = Outcome::Running;
  std::string unstartable;         // probing this address fails to start
  std::vector<double> startTimes;  // real time of each started probe

  // An id of 0 means that the probe did not start, which is why real ids begin at 1. Such an
  // attempt leaves no start time, and the timeout is ignored.
  ProbeId Start(const std::string& url, double) override {
    if (url == unstartable) return 0;
    startTimes.push_back(engine::Engine::Get().clock().realtime());
    probes_[next_] = {url, false};
    return next_++;
  }
  void Pump() override {
    for (auto& [id, probe] : probes_) probe.pumped = true;
  }
  // The shared answer is read at the time of asking, so changing it also changes probes already
  // open. A stopped or unknown id reports a connection error.
  Outcome OutcomeOf(ProbeId id) const override {
    auto it = probes_.find(id);
    if (it == probes_.end()) return Outcome::ConnectionError;
    return it->second.pumped ? answer : Outcome::Running;
  }
  void Stop(ProbeId id) override { probes_.erase(id); }
  // Counts probes started and not yet stopped, which shows whether finished checks clean up.
  size_t OpenCount() const { return probes_.size(); }

 private:
  struct Probe {
    std::string url;
    bool pumped;
  };
  std::map<ProbeId, Probe> probes_;
  ProbeId next_ = 1;
};

class NoInternetOverlayTest : public OverlayFixture {
 protected:
  // The one frame is what starts the first check; its probes have been started when this returns.
  NoInternetOverlay& Start() {
    NoInternetOverlay& overlay = AddOverlay(probes_);
    RunFrames(1);
    return overlay;
  }
  // Frames until `done`, at most `limit` seconds of the driven clock; the seconds it took.
  double SecondsUntil(const std::function<bool()>& done, double limit = 60) {
    // Measured on real time, which the time scale does not slow. If the condition is never met
    // this returns after about the limit without failing, so callers check the state afterwards.
    const double start = engine().clock().realtime();
    while (!done() && engine().clock().realtime() - start < limit) RunFrames(1);
    return engine().clock().realtime() - start;
  }
  bool Blocking() { return group().blocksRaycasts; }

  std::shared_ptr<ScriptedProbes> probes_ = std::make_shared<ScriptedProbes>();
};

TEST_F(NoInternetOverlayTest, BuildsWithoutTheRequirementNeverProbeNorBlock) {
  struct Case {
    const char* name;
    AppStore store;
    bool require;
  } cases[] = {{"no store", AppStore::UNDEFINED, true}, {"requirement off", AppStore::GOOGLE_PLAY, false}};
  // Each row lacks one of the two conditions, a store or the requirement. The probes would report
  // an error, so a check made by mistake would show up.
  for (const Case& c : cases) {
    Require(c.store, c.require);
    probes_ = std::make_shared<ScriptedProbes>();
    probes_->answer = Outcome::ConnectionError;
    NoInternetOverlay& overlay = Start();
    RunFrames(120);
    RaiseInit();
    RunFrames(30);
    EXPECT_TRUE(probes_->startTimes.empty()) << c.name;
    EXPECT_TRUE(overlay.connected) << c.name;
    EXPECT_EQ(group().alpha, 0) << c.name;
    EXPECT_FALSE(Blocking()) << c.name;
    EXPECT_TRUE(NoInternetOverlay::CanStartGame()) << c.name;
    engine::GameObject::DestroyImmediate(&overlay.gameObject());
  }
}

TEST_F(NoInternetOverlayTest, ASceneStartBeforeTheFirstCheckEndsShowsNothing) {
  NoInternetOverlay& overlay = Start();  // the probes never answer
  // One probe for each address of the default configuration.
  EXPECT_EQ(probes_->OpenCount(), 3u);
  RunFrames(30);
  RaiseInit();
  RunFrames(30);
  // The state stays connected until a check has ended otherwise, so a slow first check does not
  // hold up the game.
  EXPECT_TRUE(overlay.connected);
  EXPECT_FALSE(Blocking());
  EXPECT_EQ(group().alpha, 0);
  EXPECT_TRUE(UiManagerBase::CanStartGame());
}

TEST_F(NoInternetOverlayTest, ChecksComeASecondApartOfflineAndTwentyOnline) {
  probes_->answer = Outcome::ConnectionError;
  NoInternetOverlay& overlay = Start();
  SecondsUntil([&] { return !overlay.connected; });
  EXPECT_EQ(overlay.failCount, 3);
  // The sixth start means that the second check has just begun. Changing the answer now lets that
  // check end online, so the wait before the third is the long one.
  SecondsUntil([&] { return probes_->startTimes.size() == 6; });
  probes_->answer = Outcome::Reached;
  SecondsUntil([&] { return probes_->startTimes.size() == 9; });
  EXPECT_TRUE(overlay.connected);
  // Three probes start per check, so entries 0, 3 and 6 are the starts of the three checks. The
  // tolerance of 0.07 s is about four frames at 60 per second.
  const auto& t = probes_->startTimes;
  // Each check takes two frames: the probes see their answer, then the monitor sees the counts.
  EXPECT_NEAR(t[3] - t[0], NoInternetOverlay::DISCONNECTED_RETRY_INTERVAL, 0.07);
  EXPECT_NEAR(t[6] - t[3], NoInternetOverlay::CONNECTED_MONITOR_INTERVAL, 0.07);
  EXPECT_EQ(probes_->OpenCount(), 3u) << "the finished checks' probes are stopped";
}

TEST_F(NoInternetOverlayTest, OfflineSceneStartFadesTheOverlayInUntilTheConnectionIsBack) {
  probes_->answer = Outcome::ConnectionError;
  NoInternetOverlay& overlay = Start();
  SecondsUntil([&] { return !overlay.connected; });
  // A connection lost during a level shows nothing until the next scene start.
  RunFrames(60);
  EXPECT_FALSE(Blocking());
  EXPECT_EQ(group().alpha, 0);
  EXPECT_TRUE(NoInternetOverlay::CanStartGame());

  engine().clock().SetTimeScale(0.05f);  // the end of a level's slow motion does not slow the fade
  RaiseInit();
  // Checked before another frame runs: blocking begins with the event itself, while the fade takes
  // time.
  EXPECT_TRUE(Blocking());
  EXPECT_FALSE(NoInternetOverlay::CanStartGame());
  EXPECT_FALSE(UiManagerBase::CanStartGame()) << "also with no event system";
  RunFrames(6);
  // Six frames are 0.1 s of real time, so the opacity is 0.1 divided by the fade duration. After
  // nine more, 0.25 s in all, the fade is complete.
  EXPECT_NEAR(group().alpha, 6 / 60.0 / NoInternetOverlay::FADE_DURATION, 0.01);
  RunFrames(9);
  EXPECT_FLOAT_EQ(group().alpha, 1);
  RunFrames(300);
  EXPECT_FALSE(UiManagerBase::CanStartGame()) << "still offline";

  probes_->answer = Outcome::Reached;
  const double hidden = SecondsUntil([&] { return !Blocking(); });
  // The answer may change just after a check, so hiding can take a whole retry interval; the extra
  // 0.15 s is nine frames for the check itself.
  EXPECT_LE(hidden, NoInternetOverlay::DISCONNECTED_RETRY_INTERVAL + 0.15);
  // The game may start as soon as blocking ends, before the fade-out has finished.
  EXPECT_TRUE(UiManagerBase::CanStartGame());
  RunFrames(15);
  EXPECT_FLOAT_EQ(group().alpha, 0);
}

TEST_F(NoInternetOverlayTest, ACheckThatCannotStartCountsAsConnected) {
  const ConnectivityConfig config;
  probes_->answer = Outcome::ConnectionError;
  // The second address is chosen so that one probe is already running when the check fails to
  // start.
  probes_->unstartable = config.websites[1];
  NoInternetOverlay& overlay = Start();
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "The connectivity check did not start (cannot probe " +
                                                         config.websites[1] + "); taken as connected"));
  EXPECT_EQ(probes_->OpenCount(), 0u) << "the probe already started is stopped";
  RaiseInit();
  RunFrames(30);
  EXPECT_TRUE(overlay.connected);
  EXPECT_FALSE(Blocking());
  // Only the first address of each attempt gets a start time here, so the second entry belongs to
  // the next check. It comes after the long interval, as after a successful check.
  SecondsUntil([&] { return probes_->startTimes.size() == 2; });
  EXPECT_NEAR(probes_->startTimes[1] - probes_->startTimes[0], NoInternetOverlay::CONNECTED_MONITOR_INTERVAL, 0.02);
}

TEST_F(NoInternetOverlayTest, TheShowingRuleDividesTheLevelAndTheSession) {
  auto& sessions = engine::GameObject::Create("SessionManager").AddComponent<SessionManager>();
  int32_t sessionQuery = 0, levelQuery = 0, commonLevel = 0;
  // The listeners read these locals by reference, so assigning them in the loop changes what the
  // overlay is told without registering again.
  messages().Listen("NoInterentPopupSession", [&] { return sessionQuery; });
  messages().Listen("NoInterentPopupLevel", [&] { return levelQuery; });
  messages().Listen("CommonLevel", [&] { return commonLevel; });
  NoInternetOverlay& overlay = Start();
  struct Case {
    int32_t sessionQuery, levelQuery, commonLevel, session;
    bool shown;
  } cases[] = {
      {0, 0, 7, 3, true},       // both divisors 1
      {0, 1, 7, 3, false},      // levels divided by 2
      {0, 1, 8, 3, true},
      {0, -5, 7, 3, true},      // a negative value gives 1
      {0, 99, 50, 3, false},    // 100
      {0, 99, 100, 3, true},
      {0, 100, 100, 3, false},  // 101
      {0, 100, 101, 3, true},
      {0, 1000, 202, 3, true},  // clamped to 101
      {2, 0, 7, 4, false},      // sessions divided by 3
      {2, 0, 7, 6, true},
      {-1, 0, 7, 5, true},
      {1, 1, 0, 0, true},       // 0 is a multiple of anything
  };
  for (const Case& c : cases) {
    sessionQuery = c.sessionQuery;
    levelQuery = c.levelQuery;
    commonLevel = c.commonLevel;
    sessions.sessionNum = c.session;
    // Both the level and the session must be multiples of their divisors, which are the query
    // values plus one. With a level query of 99, level 50 leaves a remainder of 50 and hides the
    // overlay, while level 100 leaves 0 and shows it.
    EXPECT_EQ(overlay.ShouldShow(), c.shown)
        << "s " << c.sessionQuery << ", l " << c.levelQuery << ", level " << c.commonLevel << ", session " << c.session;
  }
}

}  // namespace
