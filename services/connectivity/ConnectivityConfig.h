#pragma once
// The connectivity probes' settings asset: the addresses probed in parallel (home pages of
// widely used web search engines, HTTPS only: an answer counts only when its certificate checks)
// and how long each probe may take. A damaged asset leaves these defaults.

#include <string>
#include <vector>

namespace engine {
class FieldReader;
}

struct ConnectivityConfig {
  static constexpr const char* ASSET_PATH = "config/ConnectivityConfig.json";
  static constexpr double CONNECTION_TIMEOUT = 10;

  std::vector<std::string> websites = {"https://www.google.com/", "https://www.bing.com/", "https://duckduckgo.com/"};
  double connectionTimeoutSeconds = CONNECTION_TIMEOUT;

  void ReadFields(const engine::FieldReader& fields);
};
