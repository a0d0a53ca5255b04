// Feeds arbitrary bytes to the cloud bundle reader; whatever it accepts must pack back into a
// bundle that reads the same.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "services/cloudsave/MonolithBundle.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string error;
  auto files = MonolithBundle::Unpack(std::span<const uint8_t>(data, size), error);
  if (!files) return 0;
  auto again = MonolithBundle::Unpack(MonolithBundle::Pack(*files), error);
  if (!again || !(*again == *files)) __builtin_trap();
  return 0;
}
