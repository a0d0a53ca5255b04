/*
 * RunTry forks a child that plays one level through PlayHere, and the TryResult comes back over a
 * pipe as bytes written by Encode and read by Decode. Inside the child, the host's frame hook
 * calls LevelDriver::OnFrame, which moves from SELECT through SETTLE and PLAY to DONE and queues
 * input unless a recording supplies it. Replayed events come first, then taps on the road map,
 * then the pilot's press and steering. Queued events are stored with their frame, so the list can
 * be written out as a recording or replayed as the start of another try.
 */
#include "tools/autoplay/core/Tryout.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <system_error>

#include "app/host/GameHost.h"
#include "engine/host/Engine.h"
#include "engine/input/InputRecording.h"
#include "engine/input/InputSystem.h"
#include "gameplay/ball/BallController.h"
#include "gameplay/run/GameManager.h"
#include "gameplay/track/EnvironmentController.h"
#include "engine/render/Camera.h"
#include "kernel/console/DebugConsole.h"
#include "metagame/roadmap/RoadMap.h"
#include "metagame/roadmap/RoadMapChunk.h"
#include "kernel/scenes/SceneTransitionManager.h"
#include "kernel/sessions/LocalDateTime.h"
#include "progression/levels/LevelManager.h"
#include "tools/autoplay/core/KnockSeeker.h"
#include "ui/game/manager/UiManager.h"

namespace autoplay {
namespace {

using State = gameplay::GameManager::State;
using Outcome = TryResult::Outcome;

// Frames after the console line before the new level counts as loaded.
constexpr int SETTLE_FRAMES = 10;
constexpr int64_t TAP_FRAMES = 2;              // a tap's press to its release
constexpr int64_t ROAD_MAP_RETAP_FRAMES = 60;  // a tap the map did not take is given again after this
// The calendar every try sees, in UTC, standing still: the meta-game's daily schedules draw from
// the game's random source as the hour allows, and those draws must not change a level's run.
// The recordings were made at this hour.
const int64_t PLAYED_AT = LocalDateTime::FromDate(2026, 12, 29, 22, 50);

// Frame by frame: loads the level, waits until it takes the first press, then steers or watches.
class LevelDriver {
 public:
  // Sorts the given events by frame before play begins. With no prefix and a lead-in whose last
  // event is at frame 120, leadInEnd_ and followUntil_ are both 121; with prefixEnd at 300 the
  // prefix is followed up to frame 300 instead.
  explicit LevelDriver(const TrySetup& setup) : setup_(setup), pilot_(setup.style) {
    for (const TimedEvent& e : setup.prefix)
      if (e.frame < setup.prefixEnd) prefix_[e.frame].push_back(e.event);
    // An earlier try's start holds the lead-in up to where it ends.
    for (const TimedEvent& e : setup.leadIn) {
      leadInEnd_ = std::max(leadInEnd_, e.frame + 1);
      // Adding the lead-in's events before prefixEnd as well would queue them twice.
      if (e.frame >= setup.prefixEnd) prefix_[e.frame].push_back(e.event);
    }
    followUntil_ = std::max(setup.prefixEnd, leadInEnd_);
    if (setup.seekKnocks) seeker_.emplace();
  }

  // The phase moves at most one step a frame. A win or fail returns before Steer, so no input is
  // queued on that frame. With maxFrames at 6000, a try still going at frame 5999 ends as timed
  // out.
  void OnFrame(engine::Engine& engine, int64_t frame) {
    gameplay::GameManager* game = gameplay::GameManager::instance.Get();
    switch (phase_) {
      case Phase::SELECT:
        // The lead-in's own input brings the game to the level, so the console line is not run;
        // this only waits for the last of its frames to pass.
        if (!setup_.leadIn.empty()) {
          if (frame >= leadInEnd_) phase_ = Phase::SETTLE;
        } else if (SceneTransitionManager::CanRestartGameScene() && LevelManager::instance) {
          DebugConsole::Execute(setup_.level.ConsoleLine());
          phase_ = Phase::SETTLE;
        }
        break;
      case Phase::SETTLE:
        // The count stands first so that it rises on every frame here, whatever the later tests
        // say: TapRoadMap waits on it too. The null tests on the game and the ball must stay ahead
        // of the reads through them.
        if (++settled_ >= SETTLE_FRAMES && game && game->state == State::READY_TO_PLAY && FindBall() &&
            FindBall()->startDelayTimer <= 0 && UiManager::OnlyPlayPanelsStacked())
          phase_ = Phase::PLAY;
        break;
      case Phase::PLAY:
        if (game && game->state == State::WON) return End(engine, frame, Outcome::WON);
        if (game && game->state == State::FAILED) return End(engine, frame, Outcome::FAILED);
        break;
      case Phase::DONE: return;
    }
    if (!setup_.recording) Steer(engine, frame, game);
    if (frame + 1 >= setup_.maxFrames) End(engine, frame, Outcome::TIMED_OUT);
  }

  TryResult result;

 private:
  enum class Phase { SELECT, SETTLE, PLAY, DONE };

  void Steer(engine::Engine& engine, int64_t frame, gameplay::GameManager* game) {
    std::vector<engine::InputEvent> events;
    // Replayed frames ignore the phase. The pilot is told of each one, even when it has no events,
    // and a press among them counts as the start, so that Start() does not press a second time.
    if (frame < followUntil_) {
      if (auto found = prefix_.find(frame); found != prefix_.end()) events = found->second;
      pilot_.Follow(events);
      started_ = started_ || std::any_of(events.begin(), events.end(), [](const engine::InputEvent& e) {
                   return e.type == engine::InputEventType::MouseDown;
                 });
    } else if (phase_ == Phase::SETTLE) {
      events = TapRoadMap(frame);
    } else if (phase_ == Phase::PLAY && !started_) {
      events = pilot_.Start();
      started_ = true;
    } else if (phase_ == Phase::PLAY && game && game->state == State::PLAYING) {
      if (std::optional<BallState> ball = ReadBall()) {
        // Covers one unit behind the ball to one unit past the planned stretch: a ball at z 50
        // with a lookAhead of 10 gathers 49 to 61.
        hazards_.Gather(ball->position.z - 1, ball->position.z + setup_.style.lookAhead + 1);
        // Must come before Steer, which uses the aim set here on the same frame.
        if (seeker_) seeker_->Aim(*ball, pilot_);
        events = pilot_.Steer(*ball, hazards_);
      }
    }
    auto* input = engine.GetModule<engine::InputSystem>();
    for (const engine::InputEvent& event : events) {
      if (input) input->Queue(event);
      result.events.push_back({frame, event});
    }
  }

  // A level that opens on the road map waits for a tap on its button, as a player gives it.
  std::vector<engine::InputEvent> TapRoadMap(int64_t frame) {
    // The release is tested before anything about the map, so a tap that makes the map vanish is
    // still let go.
    if (tapUpFrame_ == frame) return {{engine::InputEventType::MouseUp, 0, tapAt_}};
    RoadMap* map = RoadMap::instance.Get();
    if (!map || !map->IsVisible() || settled_ < SETTLE_FRAMES || frame < nextTapFrame_) return {};
    RoadMapChunk* chunk = nullptr;
    int32_t level = LevelManager::instance ? LevelManager::instance->GetCommonLevelNumber() : 1;
    // Level numbers start at 1 and chunk indices at 0. Were LEVEL_COUNT 10, levels 1 to 10 would
    // fall in chunk 0 and level 11 in chunk 1.
    chunk = map->GetChunk((level - 1) / RoadMapChunk::LEVEL_COUNT);
    engine::GameObject* button = chunk ? chunk->GetButton(level) : nullptr;
    engine::Camera* camera = map->GetCamera();
    if (!button || !camera) return {};
    glm::vec3 screen = camera->WorldToScreenPoint(button->transform().position());
    tapAt_ = glm::round(glm::vec2(screen));
    // A press at frame 100 is released at 102, and another may follow from 160 if the map is still
    // showing.
    tapUpFrame_ = frame + TAP_FRAMES;
    nextTapFrame_ = frame + ROAD_MAP_RETAP_FRAMES;
    return {{engine::InputEventType::MouseDown, 0, tapAt_}};
  }

  // Reads the ball and the track before asking the engine to quit. DONE turns later frames into
  // no-ops, so the first outcome stands; without a ball, ballZ stays 0.
  void End(engine::Engine& engine, int64_t frame, Outcome outcome) {
    phase_ = Phase::DONE;
    result.outcome = outcome;
    result.endFrame = frame;
    if (std::optional<BallState> ball = ReadBall()) result.ballZ = ball->position.z;
    if (auto* environment = gameplay::EnvironmentController::instance.Get())
      result.trackLength = environment->currentLevelTrackLength;
    engine.RequestQuit();
  }

  // Held by reference: the setup must outlive the driver.
  const TrySetup& setup_;
  Pilot pilot_;
  std::optional<KnockSeeker> seeker_;
  HazardMap hazards_;
  std::map<int64_t, std::vector<engine::InputEvent>> prefix_;
  Phase phase_ = Phase::SELECT;
  int64_t leadInEnd_ = 0;
  int64_t followUntil_ = 0;  // frames before this replay given events
  int settled_ = 0;
  bool started_ = false;
  glm::vec2 tapAt_{0};
  // No frame is numbered -1, so nothing is released before the first tap.
  int64_t tapUpFrame_ = -1;
  int64_t nextTapFrame_ = 0;
};

// Appends the value's raw bytes, padding included, so T must be trivially copyable. Sizes and byte
// order agree because the reader is the same program, forked.
template <class T>
void Put(std::string& out, const T& value) {
  out.append(reinterpret_cast<const char*>(&value), sizeof value);
}
// Checks the length before copying; when too few bytes remain, neither `at` nor `value` changes.
template <class T>
bool Take(const std::string& in, size_t& at, T& value) {
  if (at + sizeof value > in.size()) return false;
  std::memcpy(&value, in.data() + at, sizeof value);
  at += sizeof value;
  return true;
}

// The order and types of the fields must match Decode, as nothing in the bytes names them. The
// event count goes before the events so the reader knows how many to take.
std::string Encode(const TryResult& r) {
  std::string out;
  Put(out, r.outcome);
  Put(out, r.endFrame);
  Put(out, r.ballZ);
  Put(out, r.trackLength);
  Put(out, static_cast<uint64_t>(r.events.size()));
  for (const TimedEvent& e : r.events) Put(out, e);
  return out;
}

// Bytes that stop short give a default TryResult, whose outcome is BROKEN. That is how a child
// that died before writing its result shows up in the parent.
TryResult Decode(const std::string& in) {
  TryResult r;
  size_t at = 0;
  uint64_t count = 0;
  if (!Take(in, at, r.outcome) || !Take(in, at, r.endFrame) || !Take(in, at, r.ballZ) ||
      !Take(in, at, r.trackLength) || !Take(in, at, count))
    return TryResult{};
  for (uint64_t i = 0; i < count; ++i) {
    TimedEvent e;
    if (!Take(in, at, e)) return TryResult{};
    r.events.push_back(e);
  }
  return r;
}

[[noreturn]] void PlayInChild(const TrySetup& setup, int out) {
  std::string bytes = Encode(PlayHere(setup));
  // A pipe may accept only part of a long result, so each round goes on from the bytes already
  // written.
  for (size_t done = 0; done < bytes.size();) {
    ssize_t wrote = write(out, bytes.data() + done, bytes.size() - done);
    if (wrote <= 0) break;
    done += static_cast<size_t>(wrote);
  }
  close(out);
  // Leaves without the exit handlers and stdio flushing of a normal exit, which would act on state
  // copied from the parent.
  _exit(0);
}

}  // namespace

// The clock is fixed before the host exists, so startup already sees it. The driver is declared
// before the host and so is destroyed after it, which keeps the reference in the frame hook valid
// for the host's whole life.
TryResult PlayHere(const TrySetup& setup) {
  std::error_code error;
  std::filesystem::remove_all(setup.dataDir, error);
  engine::CommandLine options;
  options.headless = true;
  options.dataDir = setup.dataDir.string();
  options.seed = setup.seed;
  options.frames = setup.maxFrames;
  if (setup.recording) options.replay = setup.recording->string();
  if (setup.picture) options.screenshot = setup.picture->string();
  LocalDateTime::SetZone([](int64_t) { return int64_t{0}; });
  LocalDateTime::SetSource([] { return PLAYED_AT; });
  LevelDriver driver(setup);
  GameHost host(options);
  host.SetAssetDir(setup.assetDir);
  host.SetFrameHook([&driver](engine::Engine& engine, long frame) { driver.OnFrame(engine, frame); });
  // A failed run overrides whatever outcome the driver had noted.
  if (host.Run() != 0) driver.result.outcome = Outcome::BROKEN;
  return driver.result;
}

const char* OutcomeName(Outcome outcome) {
  switch (outcome) {
    case Outcome::WON: return "won";
    case Outcome::FAILED: return "failed";
    case Outcome::TIMED_OUT: return "timed out";
    case Outcome::BROKEN: return "did not run";
  }
  return "?";
}

TryResult RunTry(const TrySetup& setup) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return {};
  pid_t child = fork();
  if (child < 0) return {};
  if (child == 0) {
    close(pipeEnds[0]);
    PlayInChild(setup, pipeEnds[1]);
  }
  // The parent's copy of the write end must be closed, or read would never report the end of the
  // data and the loop below would hang.
  close(pipeEnds[1]);
  std::string bytes;
  char buffer[65536];
  // Drains the pipe before waiting for the child. The other way round, a result larger than the
  // pipe's buffer would block the child in write while the parent waited for it to exit.
  for (ssize_t got; (got = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) bytes.append(buffer, static_cast<size_t>(got));
  close(pipeEnds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  std::error_code error;
  // Only once the child has exited, so nothing is still writing to the folder.
  std::filesystem::remove_all(setup.dataDir, error);
  return Decode(bytes);
}

std::filesystem::path ScratchDir() {
  std::error_code error;
  std::filesystem::path memory = "/dev/shm";
  if (std::filesystem::is_directory(memory, error) && access(memory.c_str(), W_OK) == 0) return memory;
  return std::filesystem::temp_directory_path();
}

bool WriteRecording(const std::filesystem::path& path, const std::vector<TimedEvent>& events) {
  std::optional<engine::InputRecorder> recorder = engine::InputRecorder::Create(path.string());
  if (!recorder) return false;
  // One call per event, in list order, so events that share a frame are written by separate calls.
  for (const TimedEvent& e : events) recorder->WriteFrame(e.frame, {e.event});
  return true;
}

std::optional<std::vector<TimedEvent>> ReadRecording(const std::filesystem::path& path) {
  std::optional<engine::InputReplay> replay = engine::InputReplay::Load(path.string());
  if (!replay) return std::nullopt;
  std::vector<TimedEvent> events;
  // lastFrame() is included in the range, and frames without input add nothing to the list.
  for (int64_t frame = 0; frame <= replay->lastFrame(); ++frame)
    for (const engine::InputEvent& event : replay->Frame(frame)) events.push_back({frame, event});
  return events;
}

}  // namespace autoplay
