#pragma once
// The application's own name as players see it and its package identifier in the stores.
// Settings of the build; the host may replace them at start-up.

#include <string>

namespace engine {

struct ApplicationIdentity {
  std::string productName = "Tumbleball";
  std::string packageIdentifier = "com.qorvanegames.tumbleball";

  static const ApplicationIdentity& Current();
  static void SetCurrent(ApplicationIdentity identity);
};

}  // namespace engine
