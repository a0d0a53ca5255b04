#pragma once
// The cross-promotion's settings asset: whether the module works and goes online, the
// configuration service's addresses, the paths and ads known before any configuration arrived
// (their videos are packed under "Lumora/"), and how long a request may stay silent.

#include <string>
#include <vector>

#include "crosspromo/data/LumoraAdData.h"

namespace engine {
class FieldReader;
}

struct LumoraConfig {
  static constexpr const char* ASSET_PATH = "config/LumoraConfig.json";

  bool enable = true;
  bool online = true;
  std::string defaultStorePath;
  std::string defaultDownloadPath;
  std::vector<LumoraAdData> defaultAdData;
  // HTTPS addresses whose path is "/configs"; empty: no configuration request.
  std::string configEndpoint;                 // every store but the two below
  std::string configEndpointCafeBazaarMyket;  // CAFE_BAZAAR and MYKET
  // A request that has not connected, or has received no byte for this long, failed.
  double connectTimeoutSeconds = 10;
  double stallTimeoutSeconds = 30;
  // Extra certificate authorities (PEM) to trust beside the system's; empty: none.
  std::string trustedAuthorityFile;

  bool Enable() const { return enable; }
  bool Online() const { return online; }
  const std::string& DefaultStorePath() const { return defaultStorePath; }
  const std::string& DefaultDownloadPath() const { return defaultDownloadPath; }
  const std::vector<LumoraAdData>& DefaultAdData() const { return defaultAdData; }

  // A default ad whose id is not a plain file name is refused (a DataError naming the key).
  void ReadFields(const engine::FieldReader& fields);
};
