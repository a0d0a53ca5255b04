/*
 * Holds the two process-wide folder settings and reads whole files as raw bytes. The getters
 * return references to the stored paths, so a later set call changes what an earlier reference
 * shows.
 */
#include "engine/core/Paths.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace engine {
namespace {
std::filesystem::path& AssetDirSlot() {
  static std::filesystem::path dir = "packed-assets";
  return dir;
}
std::filesystem::path& DataDirSlot() {
  // The environment is read once, at the first use of this slot; later changes to it are not seen.
  static std::filesystem::path dir = Paths::DefaultDataDir();
  return dir;
}
}  // namespace

void Paths::SetAssetDir(std::filesystem::path dir) { AssetDirSlot() = std::move(dir); }
const std::filesystem::path& Paths::AssetDir() { return AssetDirSlot(); }

void Paths::SetDataDir(std::filesystem::path dir) { DataDirSlot() = std::move(dir); }
const std::filesystem::path& Paths::DataDir() { return DataDirSlot(); }

std::filesystem::path Paths::DefaultDataDir() {
  // A variable that is set but empty counts as unset.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / APP_ID;
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".local" / "share" / APP_ID;
  return std::filesystem::path(".") / APP_ID;
}

std::optional<std::string> Paths::ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream content;
  content << in.rdbuf();
  if (in.bad()) return std::nullopt;
  // An empty file gives an empty string, which callers can tell from the nullopt of an unreadable
  // one.
  return content.str();
}

}  // namespace engine
