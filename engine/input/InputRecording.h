#pragma once
// Input of a whole run in a file, frame by frame, so a headless run can repeat it exactly.
// One text line per event: "<frame> <type> <code> <x> <y>", frames counted from the first
// recorded frame.

#include <cstdint>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/InputEvent.h"

namespace engine {

class InputRecorder {
 public:
  // Nothing (and a logged error) when the file cannot be created.
  static std::optional<InputRecorder> Create(const std::string& path);
  void WriteFrame(int64_t frame, const std::vector<InputEvent>& events);

 private:
  explicit InputRecorder(std::ofstream file) : file_(std::move(file)) {}
  std::ofstream file_;
};

class InputReplay {
 public:
  // Reads the whole file; nothing (and a logged error naming the line) when it is missing or damaged.
  static std::optional<InputReplay> Load(const std::string& path);
  // The events recorded for `frame` (none when that frame had none).
  std::vector<InputEvent> Frame(int64_t frame) const;
  int64_t lastFrame() const { return frames_.empty() ? -1 : frames_.rbegin()->first; }

 private:
  std::map<int64_t, std::vector<InputEvent>> frames_;
};

}  // namespace engine
