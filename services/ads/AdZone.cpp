/*
 * Keeps the ad zones in one process-wide list that is built on first use.
 */
#include "services/ads/AdZone.h"

#include <algorithm>

namespace {
std::vector<AdZone>& Registry() {
  static std::vector<AdZone> zones;
  return zones;
}
}  // namespace

void AdZone::Add(std::string_view id) { Add(id, nullptr); }

void AdZone::Add(std::string_view id, std::function<bool()> shouldAutoLoad) {
  // The first registration wins: a repeated id keeps its original ShouldAutoLoad and the new one
  // is dropped.
  if (Has(id)) return;
  Registry().push_back({std::string(id), std::move(shouldAutoLoad)});
}

const std::vector<AdZone>& AdZone::zones() { return Registry(); }

bool AdZone::Has(std::string_view id) {
  const auto& zones = Registry();
  return std::any_of(zones.begin(), zones.end(), [id](const AdZone& zone) { return zone.Id == id; });
}
