#pragma once
// The game's one door to the app stores: another game's store page, this game's rating page,
// and whether another game is installed. Store identifiers that are not plain package names are
// refused with a logged error, since they reach links and intents and may come from a server.

#include <string>

namespace Utils {

class OS {
 public:
  static void OpenStorePage(const std::string& gameStoreSuffix);
  // seamless runs the store's in-app review flow instead, whatever the target store.
  static void OpenRatePage(bool seamless);
  static void ShowInAppRateOffer();
  // Never inspects the device: every other game counts as not installed.
  static bool IsGameInstalled(const std::string& packageName);
};

}  // namespace Utils
