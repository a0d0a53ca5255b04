/*
 * Builds the share texts from the application identity and the target store. The link in Text
 * joins the store's host with the path from StorePath, so both must follow the same store.
 */
#include "services/sharing/ShareText.h"

#include <algorithm>

#include "engine/platform/ApplicationIdentity.h"
#include "kernel/app/App.h"
#include "services/sharing/StoreHosts.h"

namespace ShareText {

namespace {

// The App Store page is addressed by its own app id, the others by package name. An undefined
// store takes the Google Play form.
std::string StorePath() {
  const std::string& package = engine::ApplicationIdentity::Current().packageIdentifier;
  switch (App::GetTargetStore()) {
    case AppStore::APP_STORE: return "/app/id" + App::GetIOSAppId();
    case AppStore::CAFE_BAZAAR: return "/app/?id=" + package + "&ref=share";
    case AppStore::MYKET: return "/app/" + package + "/";
    case AppStore::GOOGLE_PLAY:
    case AppStore::UNDEFINED: break;
  }
  return "/store/apps/details?id=" + package;
}

}  // namespace

std::string Title() { return "Share " + engine::ApplicationIdentity::Current().productName; }

std::string Text() {
  const std::string& name = engine::ApplicationIdentity::Current().productName;
  std::string hashtag = name;
  // Only spaces are removed: "My Game 2" becomes #MyGame2, while other punctuation stays.
  std::erase(hashtag, ' ');
  return "Have you ever played " + name + "?\nDownload it for free from here:\nhttps://" +
         StoreHosts::Current().For(App::GetTargetStore()) + StorePath() + "\n\n#" + hashtag;
}

}  // namespace ShareText
