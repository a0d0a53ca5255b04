#pragma once
// The version string of this build as the platform reports it for the installed application:
// the project's version, stamped in by the build.

#include <string_view>

namespace engine {

std::string_view BuildVersion();

}  // namespace engine
