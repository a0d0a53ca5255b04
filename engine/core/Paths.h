#pragma once
// Where files live: the packed, read-only assets of the build and the player's persistent data folder.

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

class Paths {
 public:
  static constexpr const char* APP_ID = "tumbleball";

  // The packed assets: set by the host (next to the executable, or the test build's folder).
  static void SetAssetDir(std::filesystem::path dir);
  static const std::filesystem::path& AssetDir();
  static std::filesystem::path Asset(const std::string& relative) { return AssetDir() / relative; }

  // The persistent data folder: $XDG_DATA_HOME/<app id> (or ~/.local/share/<app id>), unless overridden.
  static void SetDataDir(std::filesystem::path dir);
  static const std::filesystem::path& DataDir();
  static std::filesystem::path DefaultDataDir();

  // Reads a whole file; empty when it cannot be read.
  static std::optional<std::string> ReadFile(const std::filesystem::path& path);
};

}  // namespace engine
