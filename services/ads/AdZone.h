#pragma once
// The registry of the advertising zones that exist this launch; an id is added once.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

struct AdZone {
  std::string Id;
  std::function<bool()> ShouldAutoLoad;  // unset for every zone the scheduler adds

  static void Add(std::string_view id);
  static void Add(std::string_view id, std::function<bool()> shouldAutoLoad);
  static const std::vector<AdZone>& zones();
  static bool Has(std::string_view id);
};
