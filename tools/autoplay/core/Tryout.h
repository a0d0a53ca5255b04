#pragma once
// One try at a level through the real game, headless, in a child process of its own so every
// try starts from the same fresh state: the game starts, the developer console loads the level
// or a lead-in's input brings the game to it (a level that opens on the road map gets a tap on
// its button), and once it is ready either the pilot steers (after replaying the given start of
// an earlier try) or a recording drives the input. The try ends at the win, the fail or the frame limit.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/InputEvent.h"
#include "tools/autoplay/core/LevelChoice.h"
#include "tools/autoplay/core/Pilot.h"

namespace autoplay {

struct TimedEvent {
  int64_t frame = 0;
  engine::InputEvent event;
};

struct TrySetup {
  LevelChoice level;
  std::filesystem::path assetDir;
  std::filesystem::path dataDir;  // emptied first
  int seed = 1;
  int64_t maxFrames = 6000;
  // Steering: the events of an earlier try replayed before `prefixEnd`, then the pilot's own.
  std::vector<TimedEvent> prefix;
  int64_t prefixEnd = 0;
  PilotStyle style;
  // Steers into knockable obstacles too (KnockSeeker), not only round what stops the ball.
  bool seekKnocks = false;
  // Input that brings the game to the level in place of the console line (the next-level key
  // pressed over and over, say), so the written recording gets there when the game replays it.
  std::vector<TimedEvent> leadIn;
  // Replaying: a recording drives the input instead of the pilot.
  std::optional<std::filesystem::path> recording;
  std::optional<std::filesystem::path> picture;  // the last frame is written here, as a PNG
};

struct TryResult {
  enum class Outcome : int32_t { WON, FAILED, TIMED_OUT, BROKEN };
  Outcome outcome = Outcome::BROKEN;
  int64_t endFrame = 0;
  float ballZ = 0;
  float trackLength = 0;
  std::vector<TimedEvent> events;  // every event the try queued
};

TryResult RunTry(const TrySetup& setup);
// The same try in this process, for a process that plays once.
TryResult PlayHere(const TrySetup& setup);
const char* OutcomeName(TryResult::Outcome outcome);

// Where tries keep their data folders: memory when the machine offers it (/dev/shm), else the
// temporary folder. Every try saves at its end, and on a busy disk the flushes cost more than the play.
std::filesystem::path ScratchDir();

// Writes `events` as the game's input recording.
bool WriteRecording(const std::filesystem::path& path, const std::vector<TimedEvent>& events);
// The events of a recording; nothing when it cannot be read.
std::optional<std::vector<TimedEvent>> ReadRecording(const std::filesystem::path& path);

}  // namespace autoplay
