#pragma once
// The version string of this build as the platform reports it for the installed application.
// A fixed setting until builds stamp their own.

#include <string_view>

namespace engine {

inline constexpr std::string_view BUILD_VERSION = "1.0.0";

}  // namespace engine
