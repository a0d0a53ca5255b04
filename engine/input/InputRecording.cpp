/*
 * Writes input events as text lines and reads them back into a map from frame number to events.
 * Within a frame, events keep the order they were written in, since replaying them depends on it.
 * Loading is all or nothing: one damaged line rejects the whole recording.
 */
#include "engine/input/InputRecording.h"

#include <iomanip>
#include <limits>
#include <sstream>

#include "engine/core/Log.h"

namespace engine {

namespace {
// The upper bound for types read from a file, so Restored must stay the last enumerator. Types are
// stored as numbers, so reordering the enum changes what existing recordings mean.
constexpr int LAST_TYPE = static_cast<int>(InputEventType::Restored);
}

std::optional<InputRecorder> InputRecorder::Create(const std::string& path) {
  std::ofstream file(path, std::ios::trunc);
  if (!file) {
    Log::Error("Cannot create the input recording " + path);
    return std::nullopt;
  }
  file << std::setprecision(std::numeric_limits<float>::max_digits10);  // positions read back exactly
  return InputRecorder(std::move(file));
}

void InputRecorder::WriteFrame(int64_t frame, const std::vector<InputEvent>& events) {
  for (const InputEvent& e : events)
    file_ << frame << ' ' << static_cast<int>(e.type) << ' ' << e.code << ' ' << e.position.x << ' ' << e.position.y
          << '\n';
  // Flushed every frame, so finished frames are handed to the system even if the process ends
  // abruptly.
  file_.flush();
}

std::optional<InputReplay> InputReplay::Load(const std::string& path) {
  std::ifstream file(path);
  if (!file) {
    Log::Error("Cannot open the input recording " + path);
    return std::nullopt;
  }
  InputReplay replay;
  std::string line;
  int lineNumber = 0;
  while (std::getline(file, line)) {
    ++lineNumber;
    if (line.empty()) continue;
    std::istringstream fields(line);
    int64_t frame = 0;
    int type = 0;
    InputEvent event;
    std::string rest;
    // Exactly five fields are accepted; a sixth counts as damage. For example, "12 2 0 640 360" is
    // frame 12, type 2 (MouseMove), code 0, at (640, 360).
    if (!(fields >> frame >> type >> event.code >> event.position.x >> event.position.y) || (fields >> rest) ||
        frame < 0 || type < 0 || type > LAST_TYPE) {
      Log::Error("Damaged input recording " + path + " at line " + std::to_string(lineNumber) + ": " + line);
      return std::nullopt;
    }
    event.type = static_cast<InputEventType>(type);
    replay.frames_[frame].push_back(event);
  }
  return replay;
}

std::vector<InputEvent> InputReplay::Frame(int64_t frame) const {
  // Looks up with find because indexing would insert empty frames and shift lastFrame().
  auto it = frames_.find(frame);
  return it == frames_.end() ? std::vector<InputEvent>{} : it->second;
}

}  // namespace engine
