#pragma once
// Runs the game: sets up files and the log, creates the engine, opens the window (or none when
// headless), loads the start-up scene and drives frames until the window closes or the frame
// limit is reached.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "engine/core/CommandLine.h"
#include "engine/render/Screenshot.h"

namespace engine {
class Engine;
class GameServicesClient;
class IntentBridge;
class InAppReview;
class LocalNotifications;
class ShareSheet;
class UrlOpener;
class Window;
}  // namespace engine
class ConsoleOverlay;

class GameHost {
 public:
  explicit GameHost(engine::CommandLine options);
  ~GameHost();

  // Returns the process exit code.
  int Run();

  // Called before every frame with the frame's number, so a driver outside the game (the
  // autoplayer) can read the scene and queue input as a player's device would.
  using FrameHook = std::function<void(engine::Engine& engine, long frame)>;
  void SetFrameHook(FrameHook hook) { frameHook_ = std::move(hook); }
  // Reads the packed assets from `dir` instead of the folder beside the executable.
  void SetAssetDir(std::filesystem::path dir) { assetDir_ = std::move(dir); }

 private:
  // --clock: the calendar runs from the given instant on the game's unscaled time.
  void StartCalendar();
  bool SetUpFiles();
  void RunLoop();
  bool SetUpInput();
  // Hands window events to the console overlay, then to input; false once the window closed.
  bool PumpWindowEvents();
  bool WriteScreenshot();

  engine::CommandLine options_;
  std::unique_ptr<engine::GameServicesClient> gameServices_;  // only with --cloud-dir; outlives the engine
  std::unique_ptr<engine::UrlOpener> urlOpener_;
  std::unique_ptr<engine::IntentBridge> intentBridge_;
  std::unique_ptr<engine::LocalNotifications> notifications_;
  std::unique_ptr<engine::InAppReview> inAppReview_;
  std::unique_ptr<engine::ShareSheet> shareSheet_;
  std::unique_ptr<engine::Engine> engine_;
  std::unique_ptr<engine::Window> window_;
  ConsoleOverlay* consoleOverlay_ = nullptr;  // owned by the engine; only with a window
  engine::ScreenImage lastFrame_;                   // kept only for --screenshot
  FrameHook frameHook_;
  std::optional<std::filesystem::path> assetDir_;
};
