/*
 * Turns a JSON file into remote values with three outcomes: nullopt when the file cannot be
 * opened, an empty set when its content is not an object, otherwise the entries that hold texts.
 */
#include "engine/platform/DesktopRemoteValues.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace engine::DesktopRemoteValues {

std::optional<AnalyticsService::RemoteValues> Read(const std::filesystem::path& path) {
  std::ifstream in(path);
  if (!in) return std::nullopt;
  // With exceptions off, bad syntax gives a discarded value, which is not an object either, so the
  // next check catches both cases.
  nlohmann::json file = nlohmann::json::parse(in, nullptr, false);
  if (!file.is_object()) {
    Log::Error("Damaged remote values " + path.string() + ": it needs one object of keys to texts");
    return AnalyticsService::RemoteValues{};
  }
  AnalyticsService::RemoteValues values;
  for (const auto& [key, value] : file.items()) {
    if (value.is_string())
      values[key] = value.get<std::string>();
    else
      Log::Error("Remote value \"" + key + "\" in " + path.string() + " is not a text and is left out");
  }
  return values;
}

}  // namespace engine::DesktopRemoteValues
