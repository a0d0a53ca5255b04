#pragma once
// Web hosts of the stores and of Instagram, used for share links and web fall-backs. Settings of
// the build; the defaults are the public sites.

#include <string>

#include "kernel/app/AppStore.h"

struct StoreHosts {
  std::string appStore = "apps.apple.com";
  std::string googlePlay = "play.google.com";
  std::string cafeBazaar = "cafebazaar.ir";
  std::string myket = "myket.ir";
  std::string instagram = "www.instagram.com";

  // The web host of a store; Google Play's for an undefined one.
  const std::string& For(AppStore store) const;

  static const StoreHosts& Current();
  static void SetCurrent(StoreHosts hosts);
};
