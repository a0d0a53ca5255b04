/*
 * Runs the share and Instagram actions as routines, one at a time. Each entry point refuses to
 * start while `inProgress` is set, then sets it, reports to analytics and starts its routine,
 * which clears the flag on every way out. Images go to the share sheet as file paths, with texts
 * from ShareText. The pause listener tells the Instagram routine whether another app came to the
 * front.
 */
#include "services/sharing/SocialManager.h"

#include "engine/core/Log.h"
#include "engine/input/Application.h"
#include "engine/platform/ApplicationIdentity.h"
#include "engine/platform/ShareSheet.h"
#include "engine/platform/UrlOpener.h"
#include "kernel/app/App.h"
#include "kernel/app/Singleton.h"
#include "kernel/utils/QFile.h"
#include "services/analytics/Analytics.h"
#include "services/sharing/ScreenshotManager.h"
#include "services/sharing/ShareText.h"
#include "services/sharing/StoreHosts.h"

engine::Handle<SocialManager> SocialManager::instance;

void Utils::QSocial::ShareImage(const std::string& path, const std::string& title, const std::string& subject,
                                const std::string& text) {
  // Where there is no share sheet the request is logged and dropped; the caller is not told.
  engine::ShareSheet* sheet = engine::ShareSheet::Current();
  if (!sheet) {
    engine::Log::Warning("No share sheet: \"" + title + "\" not shared", "Share");
    return;
  }
  sheet->Share({path, title, subject, text});
}

void SocialManager::OnCreate() {
  Singleton::SetInstance(this, instance);
  engine::Handle<SocialManager> self(this);
  pauseListener_ = engine::Application::AddPauseListener([self](bool paused) {
    // The flag is only raised here, never lowered on resume, so a short pause is still seen later.
    // InstagramRoutine resets it.
    if (self && paused) self->gameLostFocus = true;
  });
}

void SocialManager::OnDestroy() { engine::Application::RemoveListener(pauseListener_); }

std::string SocialManager::GetShareTitle() { return ShareText::Title(); }
std::string SocialManager::GetShareSubject() { return engine::ApplicationIdentity::Current().productName; }
std::string SocialManager::GetShareText() { return ShareText::Text(); }

void SocialManager::ShareSimple() {
  // A second press while an action runs is ignored and not counted by analytics. A new exit from a
  // routine must clear the flag, or sharing stays blocked.
  if (inProgress) return;
  inProgress = true;
  Analytics::OnShare();
  StartRoutine(ShareSimpleRoutine());
}

engine::Routine SocialManager::ShareSimpleRoutine() {
  if (!Utils::QFile::StreamingAssetExists(ICON_ASSET)) {
    engine::Log::Error(std::string("The share icon ") + ICON_ASSET + " is missing: nothing shared", "Share");
    inProgress = false;
    co_return;
  }
  // The sheet is given a file path in the persistent data folder, so the bundled icon is copied
  // there before each share.
  Utils::QFile::CopyFromStreamingToPersistent(ICON_ASSET, SHARED_ICON);
  std::string path = Utils::QFile::GetPersistentDataPath(SHARED_ICON);
  co_await engine::WaitSeconds{0.2};
  Utils::QSocial::ShareImage(path, GetShareTitle(), GetShareSubject(), GetShareText());
  inProgress = false;
}

void SocialManager::ShareScreenshot() {
  if (inProgress) return;
  inProgress = true;
  Analytics::OnShare();
  StartRoutine(ShareScreenshotRoutine());
}

engine::Routine SocialManager::ShareScreenshotRoutine() {
  co_await engine::EndOfFrame{};
  ScreenshotManager* screenshots = ScreenshotManager::instance.Get();
  if (!screenshots) {
    engine::Log::Error("No screenshot manager: nothing shared", "Share");
    inProgress = false;
    co_return;
  }
  screenshots->Capture();
  engine::Handle<ScreenshotManager> handle(screenshots);
  // The manager may be destroyed during the wait, so a dead handle ends it too. IsCapturing covers
  // overlapping captures, so this waits for the last of them, not just its own.
  auto done = [handle] { return !handle || !handle->IsCapturing(); };
  co_await engine::WaitUntil{done};
  if (handle) Utils::QSocial::ShareImage(handle->GetLastScreenshotPath(), GetShareTitle(), GetShareSubject(), GetShareText());
  inProgress = false;
}

void SocialManager::OpenInstagram(std::function<void()> callback) {
  if (inProgress) return;
  inProgress = true;
  Analytics::OnInstagram();
  StartRoutine(InstagramRoutine(std::move(callback)));
}

// The callback is taken by value so that it lives in the routine's own frame across the waits.
engine::Routine SocialManager::InstagramRoutine(std::function<void()> callback) {
  const std::string& account = App::GetInstagramId();
  // Must come before the link is opened; a pause left over from earlier would otherwise pass for
  // the Instagram app opening.
  gameLostFocus = false;
  engine::UrlOpener::OpenWithCurrent("instagram://user?username=" + account);
  co_await engine::WaitRealSeconds{1};
  // A pause within that second is taken to mean the app opened. Without one, the profile's web
  // page is opened instead.
  if (gameLostFocus) {
    co_await engine::WaitRealSeconds{0.3};
  } else {
    engine::UrlOpener::OpenWithCurrent("https://" + StoreHosts::Current().instagram + "/" + account + "/");
    co_await engine::WaitRealSeconds{0.5};
    co_await engine::WaitRealSeconds{0.3};
  }
  // Runs on both paths and before `inProgress` is cleared, so a share started directly from the
  // callback is ignored.
  if (callback) callback();
  inProgress = false;
}
