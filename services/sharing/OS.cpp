/*
 * Sends the player to the store the build targets, choosing the link or intent by
 * App::GetTargetStore. Identifiers are checked before any address is built from them. Google Play
 * gets a plain market link; Myket and Bazaar get an intent aimed at their own app, with a fallback
 * when it cannot be started. The seamless rating path goes to InAppRateOffer before any of this.
 */
#include "services/sharing/OS.h"

#include <span>

#include "engine/core/Log.h"
#include "engine/platform/ApplicationIdentity.h"
#include "engine/platform/IntentBridge.h"
#include "engine/platform/UrlOpener.h"
#include "kernel/app/App.h"
#include "services/sharing/InAppRateOffer.h"
#include "services/sharing/PackageName.h"
#include "services/sharing/StoreHosts.h"
#include "ui/framework/panels/UiManagerBase.h"

namespace Utils {

namespace {

constexpr const char* MYKET_PACKAGE = "ir.mservices.market";
constexpr const char* BAZAAR_PACKAGE = "com.farsitel.bazaar";

// Returns false after logging, so a caller has only to return. `what` names the action in the log.
bool CheckedIdentifier(const std::string& id, const char* what) {
  if (IsPackageName(id)) return true;
  engine::Log::Error(std::string(what) + ": \"" + id + "\" is not a package name; nothing opened");
  return false;
}

void ShowMessage(const std::string& text) {
  // The panel manager may not exist; the text then goes to the log instead of the screen.
  UiManagerBase* panels = UiManagerBase::main.Get();
  if (!panels) {
    engine::Log::Warning("No panel manager to show \"" + text + "\"");
    return;
  }
  const UiData argument = text;
  // The span only points at the local `argument`, so it is valid for this call and no longer.
  panels->Invoke("ShowMessage", std::span<const UiData>(&argument, 1));
}

// `path` must begin with a slash, as nothing is put between it and the host.
std::string WebPage(AppStore store, const std::string& path) {
  return "https://" + StoreHosts::Current().For(store) + path;
}

}  // namespace

void OS::OpenStorePage(const std::string& gameStoreSuffix) {
  if (!CheckedIdentifier(gameStoreSuffix, "Store page")) return;
  const AppStore store = App::GetTargetStore();
  switch (store) {
    case AppStore::GOOGLE_PLAY:
      engine::UrlOpener::OpenWithCurrent("market://details?id=" + gameStoreSuffix);
      return;
    case AppStore::MYKET:
      if (!engine::IntentBridge::StartWithCurrent(
              {engine::ACTION_VIEW, "myket://details?id=" + gameStoreSuffix, MYKET_PACKAGE}))
        engine::UrlOpener::OpenWithCurrent(WebPage(store, "/app/" + gameStoreSuffix));
      return;
    case AppStore::CAFE_BAZAAR:
      if (!engine::IntentBridge::StartWithCurrent(
              {engine::ACTION_VIEW, "bazaar://details?id=" + gameStoreSuffix, BAZAAR_PACKAGE}))
        engine::UrlOpener::OpenWithCurrent(WebPage(store, "/app/" + gameStoreSuffix + "/"));
      return;
    case AppStore::APP_STORE:
    case AppStore::UNDEFINED:
      return;  // such a build has no store page to address
  }
}

void OS::OpenRatePage(bool seamless) {
  if (seamless) {
    ShowInAppRateOffer();
    return;
  }
  // The game's own identifier goes through the same check as a foreign one, because it ends up in
  // the same kinds of link.
  const std::string& id = engine::ApplicationIdentity::Current().packageIdentifier;
  if (!CheckedIdentifier(id, "Rate page")) return;
  switch (App::GetTargetStore()) {
    case AppStore::GOOGLE_PLAY:
      engine::UrlOpener::OpenWithCurrent("market://details?id=" + id);
      return;
    case AppStore::MYKET:
      // Rating has no web fallback here: if the intent does not start, the player gets a message
      // instead.
      if (!engine::IntentBridge::StartWithCurrent({engine::ACTION_VIEW, "myket://comment?id=" + id, MYKET_PACKAGE}))
        ShowMessage("Myket is not installed on your device");
      return;
    case AppStore::CAFE_BAZAAR:
      // The address is the same as for the store page; the EDIT action in place of VIEW is what
      // makes this the rating request.
      if (!engine::IntentBridge::StartWithCurrent({engine::ACTION_EDIT, "bazaar://details?id=" + id, BAZAAR_PACKAGE}))
        ShowMessage("Bazaar is not installed on your device");
      return;
    case AppStore::APP_STORE:
    case AppStore::UNDEFINED:
      return;
  }
}

bool OS::IsGameInstalled(const std::string&) { return false; }

void OS::ShowInAppRateOffer() { InAppRateOffer::Show(); }

}  // namespace Utils
