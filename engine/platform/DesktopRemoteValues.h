#pragma once
// Remote values on the desktop: a JSON object of keys to texts in a file of the data folder
// ("remote-config.json"), which stands for what the analytics service's server would send.

#include <filesystem>
#include <optional>

#include "engine/platform/AnalyticsService.h"

namespace engine {

namespace DesktopRemoteValues {

inline constexpr const char* FILE_NAME = "remote-config.json";

// None when there is no file. A damaged file is logged and gives no values; an entry whose value
// is not a text is logged and left out.
std::optional<AnalyticsService::RemoteValues> Read(const std::filesystem::path& path);

}  // namespace DesktopRemoteValues

}  // namespace engine
