/*
 * Passes intents to the installed bridge, and implements the desktop bridge, which starts nothing.
 */
#include "engine/platform/IntentBridge.h"

#include "engine/core/Log.h"

namespace engine {

namespace {
IntentBridge* current = nullptr;
}

IntentBridge* IntentBridge::Current() { return current; }
void IntentBridge::SetCurrent(IntentBridge* bridge) { current = bridge; }

bool IntentBridge::StartWithCurrent(const Intent& intent) {
  // The caller gets false both here and when the bridge could not start the intent; only the log
  // tells the two apart.
  if (!current) {
    Log::Error("No intent bridge installed; cannot start " + intent.data);
    return false;
  }
  return current->Start(intent);
}

bool DesktopIntentBridge::Start(const Intent& intent) {
  Log::Message("Intent " + intent.action + " " + intent.data + " for " + intent.package +
               ": no such app on this desktop");
  return false;
}

}  // namespace engine
