/*
 * Looks up the player's text for an ad error; with no default label, compilers can warn when a new
 * kind is not handled.
 */
#include "services/ads/AdError.h"

std::string_view AdErrorText(AdError error) {
  switch (error) {
    case AdError::NO_INTERNET: return "No Internet connection";
    case AdError::TRY_LATER: return "Please try again later";
    case AdError::WATCH_COMPLETELY: return "Please watch the ad completely";
    case AdError::CRITICAL: break;
  }
  return "";
}
