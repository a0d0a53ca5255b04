/*
 * Keeps the pointer to the installed review flow, names its errors and answers what the desktop
 * flow has queued.
 */
#include "engine/platform/InAppReview.h"

namespace engine {
namespace {
InAppReview* current = nullptr;
}

InAppReview* InAppReview::Current() { return current; }
void InAppReview::SetCurrent(InAppReview* review) { current = review; }

std::string_view InAppReview::ErrorName(Error error) {
  switch (error) {
    case Error::NO_ERROR: return "NO_ERROR";
    case Error::SERVICE_UNAVAILABLE: return "SERVICE_UNAVAILABLE";
    case Error::NETWORK_ERROR: return "NETWORK_ERROR";
    case Error::PLAY_STORE_NOT_FOUND: return "PLAY_STORE_NOT_FOUND";
    case Error::INTERNAL_ERROR: return "INTERNAL_ERROR";
  }
  return "UNKNOWN";
}

// Both queues are emptied before the first answer runs. An answer that launches or requests again
// therefore adds to the member queues, not to the vectors being walked, and hears back at the next
// Poll.
void DesktopInAppReview::Poll() {
  std::vector<RequestAnswer> requests = std::move(waiting_);
  waiting_.clear();
  std::vector<LaunchAnswer> launches = std::move(launches_);
  launches_.clear();
  for (RequestAnswer& answer : requests) answer(Error::SERVICE_UNAVAILABLE, {});
  for (LaunchAnswer& answer : launches) answer(Error::SERVICE_UNAVAILABLE);
}

}  // namespace engine
