#pragma once
// Screenshots of the game, interface included, as numbered PNG files in the data folder's
// "Screenshots" folder, on request and on the developer key P. Captures may overlap: each holds
// its file name from the moment it starts, and `capturing` stays set until the last one ends. A
// capture that fails is logged and ends; the last good screenshot stays the current one.

#include <functional>
#include <set>
#include <string>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

class ScreenshotManager : public engine::Component {
  COMPONENT_TYPE(ScreenshotManager)

 public:
  static constexpr const char* SCREENSHOT_DIRECTORY_NAME = "Screenshots";
  static constexpr const char* SCREENSHOT_FILE_NAME_PREFIX = "Screenshot-";
  static constexpr const char* SCREENSHOT_FILE_EXTENSION = ".png";
  static constexpr int OUTPUT_FILE_NAME_START_INDEX = 1;
  static constexpr int OUTPUT_FILE_CHECK_EXISTING_CHUNK_SIZE = 10;
  static constexpr double SETTLE_SECONDS = 0.3;

  static engine::Handle<ScreenshotManager> instance;

  std::string currentScreenshotPath;
  bool capturing = false;

  void Capture();
  bool IsCapturing() const { return capturing; }
  const std::string& GetLastScreenshotPath() const { return currentScreenshotPath; }

  // The first free numbered name, found chunk by chunk; `taken` tells whether a path (directory,
  // "/", name) is in use. Numbers are assumed to be used without gaps.
  static std::string GetNextOutputFileName(const std::string& directory, const std::string& prefix,
                                           const std::string& extension,
                                           const std::function<bool(const std::string&)>& taken);

 protected:
  void OnFirstFrame() override;

 private:
  engine::Routine CaptureRoutine();

  std::set<std::string> held_;  // paths of the captures still running
};
