/*
 * Holds the process-wide pointer to the installed client and turns snapshot statuses into text.
 */
#include "engine/platform/GameServicesClient.h"

namespace engine {
namespace {
// Returns the pointer by reference, so the getter and the setter share one slot, null until
// SetCurrent fills it.
GameServicesClient*& CurrentSlot() {
  static GameServicesClient* client = nullptr;
  return client;
}
}  // namespace

std::string_view SnapshotStatusName(SnapshotStatus status) {
  switch (status) {
    case SnapshotStatus::SUCCESS:
      return "SUCCESS";
    case SnapshotStatus::NOT_SIGNED_IN:
      return "NOT_SIGNED_IN";
    case SnapshotStatus::NOT_FOUND:
      return "NOT_FOUND";
    case SnapshotStatus::DAMAGED:
      return "DAMAGED";
    case SnapshotStatus::FAILED:
      return "FAILED";
  }
  // Reached only by a value that matches no enumerator, such as one cast from an integer.
  return "UNKNOWN";
}

GameServicesClient* GameServicesClient::Current() { return CurrentSlot(); }
void GameServicesClient::SetCurrent(GameServicesClient* client) { CurrentSlot() = client; }

}  // namespace engine
