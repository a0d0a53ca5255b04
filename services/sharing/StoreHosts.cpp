/*
 * Keeps one set of hosts for the whole program, built with the defaults on first use; a reference
 * from Current() shows later SetCurrent() values, since that same object is assigned.
 */
#include "services/sharing/StoreHosts.h"

namespace {
StoreHosts& Stored() {
  static StoreHosts hosts;
  return hosts;
}
}  // namespace

const std::string& StoreHosts::For(AppStore store) const {
  switch (store) {
    case AppStore::APP_STORE: return appStore;
    case AppStore::CAFE_BAZAAR: return cafeBazaar;
    case AppStore::MYKET: return myket;
    case AppStore::GOOGLE_PLAY:
    case AppStore::UNDEFINED: break;
  }
  return googlePlay;
}

const StoreHosts& StoreHosts::Current() { return Stored(); }
void StoreHosts::SetCurrent(StoreHosts hosts) { Stored() = std::move(hosts); }
