/*
 * Holds one process-wide identity that starts from the struct's defaults; SetCurrent assigns into
 * the same object, so references from Current see the replacement.
 */
#include "engine/platform/ApplicationIdentity.h"

namespace engine {

namespace {
ApplicationIdentity& Stored() {
  static ApplicationIdentity identity;
  return identity;
}
}  // namespace

const ApplicationIdentity& ApplicationIdentity::Current() { return Stored(); }
void ApplicationIdentity::SetCurrent(ApplicationIdentity identity) { Stored() = std::move(identity); }

}  // namespace engine
