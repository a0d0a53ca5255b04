#pragma once
// The game's one door to the app stores: another game's store page, this game's rating page,
// and whether another game is installed. Store identifiers that are not plain package names are
// refused with a logged error, since they reach links and intents and may come from a server.

#include <string>

namespace Utils {

class OS {
 public:
  static void OpenStorePage(const std::string& gameStoreSuffix);
  // seamless asks for the in-app review flow, which this desktop build does not offer: it is
  // logged and nothing opens.
  static void OpenRatePage(bool seamless);
  // Never inspects the device: every other game counts as not installed.
  static bool IsGameInstalled(const std::string& packageName);
};

}  // namespace Utils
