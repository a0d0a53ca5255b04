/*
 * Takes the game from parsed options to an exit code. Run builds everything in dependency order:
 * calendar, files and platform services, engine and its modules, component types, menu callbacks,
 * window, renderer, input, UI, and then the first scene. RunLoop then drives frames, and the last
 * one may be saved as a picture. A step that fails returns 1 at once, leaving the destructor to
 * release whatever exists by then. The host owns the platform services, while the rest of the
 * program reaches them through static current pointers, which the destructor clears.
 */
#include "app/host/GameHost.h"

#include <chrono>
#include <filesystem>
#include <system_error>

#include "app/host/ComponentTypes.h"
#include "crosspromo/manager/LumoraAdManager.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/data/SceneLoader.h"
#include "engine/host/Engine.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/DesktopGameServices.h"
#include "engine/platform/DesktopLocalNotifications.h"
#include "engine/platform/InAppReview.h"
#include "engine/platform/ShareSheet.h"
#include "engine/platform/IntentBridge.h"
#include "engine/platform/UrlOpener.h"
#include "metagame/roadmap/RoadMap.h"
#include "progression/offers/OfferManager.h"
#include "services/notifications/NotificationManager.h"
#include "services/sharing/OS.h"
#include "services/sharing/SocialManager.h"
#include "leaderboard/panel/Leaderboards.h"
#include "ui/game/common/MenuServices.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Vibrator.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Screenshot.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiInputBridge.h"
#include "engine/ui/UiSystem.h"
#include "engine/window/Screen.h"
#include "engine/window/Window.h"
#include "kernel/console/ConsoleOverlay.h"
#include "kernel/random/QRandom.h"
#include "kernel/sessions/LocalDateTime.h"

namespace {
// The engine's virtual frame time without a window: 600 headless frames stand for ten seconds of
// play, however fast the machine runs them.
constexpr double HEADLESS_FRAME_TIME = 1.0 / 60.0;
constexpr const char* STARTUP_SCENE = "StartupScene";

// Follows the link to the real executable and goes up two levels: /opt/game/bin/app gives
// /opt/game/packed-assets. If the link can't be read, the relative path depends on the working
// directory.
std::filesystem::path PackedAssetDir() {
  std::error_code error;
  auto executable = std::filesystem::canonical("/proc/self/exe", error);
  if (error) return "packed-assets";
  return executable.parent_path().parent_path() / "packed-assets";
}
}  // namespace

GameHost::GameHost(engine::CommandLine options) : options_(std::move(options)) {}
GameHost::~GameHost() {
  engine_.reset();  // scenes go before the window and its GL context
  engine::ScreenCapture::Finish();
  window_.reset();
  // These statics hold raw pointers to objects the host owns. The members are destroyed only after
  // this body, so the services stay alive while the engine shuts down, and clearing the pointers
  // here keeps them from dangling afterwards.
  engine::GameServicesClient::SetCurrent(nullptr);
  engine::UrlOpener::SetCurrent(nullptr);
  engine::IntentBridge::SetCurrent(nullptr);
  engine::LocalNotifications::SetCurrent(nullptr);
  engine::InAppReview::SetCurrent(nullptr);
  engine::ShareSheet::SetCurrent(nullptr);
  // The time source captures this host, so it must not outlive it. Without --clock nothing was
  // installed, and there is nothing to take back.
  if (options_.clock) {
    LocalDateTime::SetSource(nullptr);
    LocalDateTime::SetZone(nullptr);
  }
}

// Runs before SetUpFiles, which already reads the current time for the notifications.
void GameHost::StartCalendar() {
  if (!options_.clock) return;
  const engine::CommandLine::CalendarStart& at = *options_.clock;
  const int64_t start = LocalDateTime::FromDate(at.year, at.month, at.day, at.hour, at.minute);
  // A zero offset for every instant makes local time equal UTC, so the machine's time zone has no
  // influence.
  LocalDateTime::SetZone([](int64_t) { return int64_t{0}; });
  LocalDateTime::SetSource([this, start] {
    // The source can be asked before the engine exists; it then answers with the start instant
    // itself. Two seconds into the game it gives start + 2 * TICKS_PER_SECOND.
    const double seconds = engine_ ? engine_->clock().realtime() : 0;
    return start + static_cast<int64_t>(seconds * LocalDateTime::TICKS_PER_SECOND);
  });
}

bool GameHost::SetUpFiles() {
  engine::Paths::SetAssetDir(assetDir_.value_or(PackedAssetDir()));
  if (options_.dataDir) engine::Paths::SetDataDir(*options_.dataDir);
  std::error_code error;
  // A folder that already exists is not an error. It has to be there before the log file and the
  // notification file inside it are used.
  std::filesystem::create_directories(engine::Paths::DataDir(), error);
  if (error) {
    engine::Log::Error("Cannot create the data folder " + engine::Paths::DataDir().string() + ": " + error.message());
    return false;
  }
  engine::Log::OpenLogFile((engine::Paths::DataDir() / "log.txt").string());
  if (options_.cloudDir) {
    gameServices_ = std::make_unique<engine::DesktopGameServices>(*options_.cloudDir);
    engine::GameServicesClient::SetCurrent(gameServices_.get());
  }
  urlOpener_ = std::make_unique<engine::DesktopUrlOpener>(options_.headless);
  engine::UrlOpener::SetCurrent(urlOpener_.get());
  intentBridge_ = std::make_unique<engine::DesktopIntentBridge>();
  engine::IntentBridge::SetCurrent(intentBridge_.get());
  // -1 is passed when the options name no notification that opened the game. The time comes from
  // the --clock calendar if one is set.
  notifications_ = std::make_unique<engine::DesktopLocalNotifications>(
      engine::Paths::DataDir() / engine::DesktopLocalNotifications::FILE_NAME, options_.fromNotification.value_or(-1),
      LocalDateTime::UtcNow());
  engine::LocalNotifications::SetCurrent(notifications_.get());
  inAppReview_ = std::make_unique<engine::DesktopInAppReview>();
  engine::InAppReview::SetCurrent(inAppReview_.get());
  shareSheet_ = std::make_unique<engine::DesktopShareSheet>();
  engine::ShareSheet::SetCurrent(shareSheet_.get());
  return true;
}

int GameHost::Run() {
  StartCalendar();
  if (!SetUpFiles()) return 1;
  // Seeded before the engine and the scenes exist, so that their random draws already follow the
  // seed.
  if (options_.seed) Utils::QRandom::SetSeed(*options_.seed);
  engine::EngineOptions engineOptions;
  engineOptions.headless = options_.headless;
  engineOptions.virtualFrameTime = options_.headless ? HEADLESS_FRAME_TIME : 0;
  engine_ = std::make_unique<engine::Engine>(engineOptions);
  // Names the layers too, so it comes before any scene is read.
  engine::PhysicsWorld::Install(*engine_, engine::PhysicsSettings::Load());
  engine::TweenManager::Install(*engine_);
  // Headless runs open no sound or haptic device, so they repeat exactly on any machine.
  engine::AudioSystem::Install(*engine_, engine::AudioSystem::OpenBackend(options_.headless));
  engine::Vibrator::Install(*engine_, options_.headless ? nullptr : engine::OpenSdlHapticDevice());
  RegisterComponentTypes();
  // The menus call out through these callbacks. Those that need a manager look it up at each call
  // instead of capturing it, because no scene is loaded yet and the manager may be absent later;
  // the call then does nothing.
  MenuServices::Get().openRatePage = [] { Utils::OS::OpenRatePage(false); };
  MenuServices::Get().openUrl = [](const std::string& url) { engine::UrlOpener::OpenWithCurrent(url); };
  MenuServices::Get().shareGame = [] {
    if (SocialManager* social = SocialManager::instance.Get()) social->ShareSimple();
  };
  MenuServices::Get().openInstagram = [] {
    if (SocialManager* social = SocialManager::instance.Get()) social->OpenInstagram();
  };
  MenuServices::Get().rateOfferAccepted = [] {
    if (OfferManager* offers = OfferManager::instance.Get()) offers->OnRateOfferAccepted();
  };
  MenuServices::Get().shouldShowInstagramOffer = [] {
    OfferManager* offers = OfferManager::instance.Get();
    // Without a manager the answer is false, so no offer is shown.
    return offers != nullptr && offers->ShouldShowInstagramOffer();
  };
  MenuServices::Get().instagramOfferShown = [] {
    if (OfferManager* offers = OfferManager::instance.Get()) offers->OnShowInstagramOffer();
  };
  MenuServices::Get().instagramOfferAccepted = [] {
    if (OfferManager* offers = OfferManager::instance.Get()) offers->OnInstagramOfferAccepted();
  };
  MenuServices::Get().notificationPreferenceChanged = [] {
    if (NotificationManager* notifications = NotificationManager::instance.Get()) notifications->OnPreferenceChanged();
  };
  MenuServices::Get().roadMapShouldBeVisible = [] { return RoadMap::instance && RoadMap::instance->ShouldBeVisible(); };
  MenuServices::Get().initLeaderboards = [](engine::GameObject& panel) {
    if (auto* leaderboards = panel.GetComponent<Leaderboards>()) leaderboards->Init();
  };
  MenuServices::Get().crossPromotionVisible = [](bool visible) {
    if (LumoraAdManager* promotion = LumoraAdManager::instance.Get()) visible ? promotion->ShowAd() : promotion->HideAd();
  };
  engine_->scenes().SetBuilder(engine::SceneLoader::BuildFromAssets);

  engine::Screen::SetSimulatedCutOuts(options_.safeArea);
  // Three cases: a visible window, an offscreen one for a headless screenshot, or none. In the
  // last case window_ stays null, and the renderer, the console overlay and presenting are all
  // skipped.
  if (!options_.headless) {
    window_ = engine::Window::Open({});
    if (!window_) {
      engine::Log::Error("No display to open a window on: start with --headless to run without one.");
      return 1;
    }
  } else if (options_.screenshot) {
    // A picture needs a GL context but no display: SDL's offscreen driver gives one.
    engine::WindowSettings settings;
    settings.offscreen = true;
    window_ = engine::Window::Open(settings);
    if (!window_) return 1;
  }
  if (window_ && !engine::Renderer::Install(*engine_)) return 1;
  if (!SetUpInput()) return 1;
  // After the input (its hook reads this frame's touches) and the renderer (it draws over the world).
  engine::UiSystem::Install(*engine_);
  // Installed last, so the console's log window draws over everything else.
  if (window_)
    consoleOverlay_ = &engine_->AddModule(std::make_unique<ConsoleOverlay>(*engine_, window_->sdlWindow()));
  // A developer scene of widgets opens in place of the game.
  const std::string firstScene = options_.gallery ? *options_.gallery : STARTUP_SCENE;
  if (!engine_->scenes().LoadScene(firstScene)) return 1;
  RunLoop();
  return WriteScreenshot() ? 0 : 1;
}

// Returns false when the recording can't be created or the replay can't be loaded, which ends Run
// with exit code 1. The two options are independent, so one run may use both.
bool GameHost::SetUpInput() {
  engine::InputSystem& input = engine::InputSystem::Install(*engine_);
  if (options_.record) {
    auto recorder = engine::InputRecorder::Create(*options_.record);
    if (!recorder) return false;
    input.StartRecording(std::move(*recorder));
  }
  if (options_.replay) {
    auto replay = engine::InputReplay::Load(*options_.replay);
    if (!replay) return false;
    input.StartReplay(std::move(*replay));
  }
  return true;
}

// Needs a window: RunLoop checks window_ before calling.
bool GameHost::PumpWindowEvents() {
  engine::InputSystem* input = engine_->GetModule<engine::InputSystem>();
  return window_->PumpEvents([this, input](const SDL_Event& event) {
    // An event the console takes goes no further, so typing there does not also steer the game.
    if (consoleOverlay_ && consoleOverlay_->HandleEvent(event)) return;
    // Unlike the console, the UI does not consume the event: it is still converted and queued as
    // game input below. Events with no counterpart in the engine are dropped there.
    if (auto* events = engine::EventSystem::current()) engine::UiInputBridge::HandleSdlEvent(event, *events);
    if (auto converted = engine::FromSdlEvent(event, engine::Screen::width(), engine::Screen::height()))
      input->Queue(*converted);
  });
}

bool GameHost::WriteScreenshot() {
  if (!options_.screenshot) return true;
  // Empty when the loop ended without reaching a frame it knew to be the last, for example with a
  // frame limit of 0 or when the window was closed.
  if (lastFrame_.rgba.empty()) {
    engine::Log::Error("No frame was drawn for the screenshot " + *options_.screenshot);
    return false;
  }
  return engine::Screenshot::WritePng(lastFrame_, *options_.screenshot);
}

void GameHost::RunLoop() {
  using Clock = std::chrono::steady_clock;
  auto last = Clock::now();
  long frame = 0;
  while (!engine_->quitRequested()) {
    // Tested before the frame runs, so a limit of 3 runs frames 0, 1 and 2, and a limit of 0 runs
    // none.
    if (options_.frames && frame >= *options_.frames) break;
    if (window_ && !PumpWindowEvents()) break;
    auto now = Clock::now();
    double delta = std::chrono::duration<double>(now - last).count();
    last = now;
    engine::ScreenCapture::DeliverFinished();
    // Comes before RunFrame, so input the hook queues is waiting when this frame starts.
    if (frameHook_) frameHook_(*engine_, frame);
    engine_->RunFrame(delta);
    if (auto* events = engine::EventSystem::current(); events && window_) engine::UiInputBridge::SyncTextInput(*events);
    if (window_) {
      // Only the last frame is written, so only it is read back, and before presenting: after a
      // swap the back buffer's content is undefined.
      bool lastFrame = engine_->quitRequested() || (options_.frames && frame + 1 >= *options_.frames);
      if (options_.screenshot && lastFrame)
        lastFrame_ = engine::Screenshot::Capture(engine::Screen::width(), engine::Screen::height());
      // Has to stay before Present for the same reason as the screenshot above.
      engine::ScreenCapture::TakeWaiting(engine::Screen::width(), engine::Screen::height());
      window_->Present();
    } else if (engine::ScreenCapture::HasWaiting()) {
      // Without a window no capture could ever complete, so waiting requests are failed instead of
      // being left pending.
      engine::ScreenCapture::FailWaiting("nothing is drawn without a window");
    }
    ++frame;
  }
}
