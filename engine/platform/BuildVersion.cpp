/*
 * Hands out the version text that is fixed at compile time.
 */
#include "engine/platform/BuildVersion.h"

namespace engine {

std::string_view BuildVersion() { return BUILD_VERSION_TEXT; }

}  // namespace engine
