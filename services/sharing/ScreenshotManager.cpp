/*
 * Takes screenshots through a routine that picks a free name, requests the capture, waits for the
 * result and then publishes the path. Names are relative to the persistent data folder until the
 * full path is built for the capture. `held_` ties overlapping captures together: it reserves
 * their names and decides when `capturing` may drop.
 */
#include "services/sharing/ScreenshotManager.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/render/ScreenCapture.h"
#include "kernel/app/Singleton.h"
#include "kernel/console/DebugShortcuts.h"
#include "kernel/utils/QFile.h"

engine::Handle<ScreenshotManager> ScreenshotManager::instance;

void ScreenshotManager::OnFirstFrame() {
  Singleton::SetInstance(this, instance);
  // The shortcut may outlive this component, so it goes through a handle.
  engine::Handle<ScreenshotManager> self(this);
  DebugShortcuts::Add(engine::Key::P, "Take screenshot", [self] {
    if (self) self->Capture();
  });
}

std::string ScreenshotManager::GetNextOutputFileName(const std::string& directory, const std::string& prefix,
                                                     const std::string& extension,
                                                     const std::function<bool(const std::string&)>& taken) {
  auto path = [&](int n) { return directory + "/" + prefix + std::to_string(n) + extension; };
  // With numbers 1 to 23 taken, the probe goes 1, 11, 21, 31 and stops at 31. The search then
  // steps back to 22 and walks up to 24, the first free one. With nothing taken, 1 - 9 is raised
  // to the start index 1.
  int m = OUTPUT_FILE_NAME_START_INDEX;
  while (taken(path(m))) m += OUTPUT_FILE_CHECK_EXISTING_CHUNK_SIZE;
  int n = std::max(m - (OUTPUT_FILE_CHECK_EXISTING_CHUNK_SIZE - 1), OUTPUT_FILE_NAME_START_INDEX);
  while (taken(path(n))) ++n;
  return prefix + std::to_string(n) + extension;
}

void ScreenshotManager::Capture() {
  std::error_code error;
  // With an error_code passed in, a folder that cannot be created does not throw, and the capture
  // is still attempted.
  std::filesystem::create_directories(Utils::QFile::GetPersistentDataPath(SCREENSHOT_DIRECTORY_NAME), error);
  StartRoutine(CaptureRoutine());
}

engine::Routine ScreenshotManager::CaptureRoutine() {
  capturing = true;
  std::string name = GetNextOutputFileName(SCREENSHOT_DIRECTORY_NAME, SCREENSHOT_FILE_NAME_PREFIX,
                                           SCREENSHOT_FILE_EXTENSION, [this](const std::string& path) {
                                             // A running capture may not have its file on disk
                                             // yet, so the disk check alone could hand the same
                                             // name to two captures.
                                             return held_.contains(path) || Utils::QFile::PersistentDataExists(path);
                                           });
  std::string filePath = std::string(SCREENSHOT_DIRECTORY_NAME) + "/" + name;
  held_.insert(filePath);
  if (Utils::QFile::PersistentDataExists(filePath)) Utils::QFile::DeletePersistentData(filePath);
  std::string fullPath = Utils::QFile::GetPersistentDataPath(filePath);

  // The outcome comes on a later frame; a component that is gone by then is not touched.
  auto outcome = std::make_shared<std::optional<bool>>();
  engine::ScreenCapture::Request(fullPath, [outcome](bool written) { *outcome = written; });
  // The outer pointer is always set; the optional inside stays empty until the callback reports,
  // and a reported false also ends the wait.
  auto finished = [outcome] { return outcome->has_value(); };
  co_await engine::WaitUntil{finished};
  if (**outcome) {
    // The path is published only after this pause, so GetLastScreenshotPath keeps giving the
    // previous file until then.
    co_await engine::WaitRealSeconds{SETTLE_SECONDS};
    currentScreenshotPath = fullPath;
    engine::Log::Message("Screenshot written: " + fullPath);
  } else {
    engine::Log::Error("The screenshot " + fullPath + " was not written");
  }
  // Done on failure as well, so the name becomes free again and a failed capture cannot leave
  // `capturing` set.
  held_.erase(filePath);
  capturing = !held_.empty();
}
