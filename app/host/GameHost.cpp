#include "app/host/GameHost.h"

#include <GLES3/gl3.h>

#include <chrono>
#include <filesystem>
#include <system_error>

#include "app/host/ComponentTypes.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/data/SceneLoader.h"
#include "engine/host/Engine.h"
#include "engine/window/Window.h"
#include "kernel/console/ConsoleOverlay.h"

namespace {
constexpr double HEADLESS_FRAME_TIME = 1.0 / 60.0;
constexpr const char* STARTUP_SCENE = "Startup";

std::filesystem::path PackedAssetDir() {
  std::error_code error;
  auto executable = std::filesystem::canonical("/proc/self/exe", error);
  if (error) return "assets";
  return executable.parent_path().parent_path() / "assets";
}
}  // namespace

GameHost::GameHost(engine::CommandLine options) : options_(std::move(options)) {}
GameHost::~GameHost() {
  engine_.reset();  // scenes go before the window and its GL context
  window_.reset();
}

bool GameHost::SetUpFiles() {
  engine::Paths::SetAssetDir(PackedAssetDir());
  if (options_.dataDir) engine::Paths::SetDataDir(*options_.dataDir);
  std::error_code error;
  std::filesystem::create_directories(engine::Paths::DataDir(), error);
  if (error) {
    engine::Log::Error("Cannot create the data folder " + engine::Paths::DataDir().string() + ": " + error.message());
    return false;
  }
  engine::Log::OpenLogFile((engine::Paths::DataDir() / "log.txt").string());
  return true;
}

int GameHost::Run() {
  if (!SetUpFiles()) return 1;
  engine::EngineOptions engineOptions;
  engineOptions.headless = options_.headless;
  engineOptions.virtualFrameTime = options_.headless ? HEADLESS_FRAME_TIME : 0;
  engine_ = std::make_unique<engine::Engine>(engineOptions);
  RegisterComponentTypes();
  engine_->scenes().SetBuilder(engine::SceneLoader::BuildFromAssets);

  if (!options_.headless) {
    window_ = engine::Window::Open({});
    if (!window_) {
      engine::Log::Error("No display to open a window on: start with --headless to run without one.");
      return 1;
    }
  }
  // Installed last, so the console's log window draws over everything else.
  if (window_)
    consoleOverlay_ = &engine_->AddModule(std::make_unique<ConsoleOverlay>(*engine_, window_->sdlWindow()));
  if (!engine_->scenes().LoadScene(STARTUP_SCENE)) return 1;
  RunLoop();
  return 0;
}

void GameHost::RunLoop() {
  using Clock = std::chrono::steady_clock;
  auto last = Clock::now();
  long frame = 0;
  while (!engine_->quitRequested()) {
    if (options_.frames && frame >= *options_.frames) break;
    if (window_ && !window_->PumpEvents([this](const SDL_Event& event) { consoleOverlay_->HandleEvent(event); }))
      break;
    auto now = Clock::now();
    double delta = std::chrono::duration<double>(now - last).count();
    last = now;
    engine_->RunFrame(delta);
    if (window_) {
      glViewport(0, 0, window_->width(), window_->height());
      glClearColor(0.08f, 0.1f, 0.16f, 1.0f);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
      window_->Present();
    }
    ++frame;
  }
}
