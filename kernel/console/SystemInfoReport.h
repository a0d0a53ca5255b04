#pragma once
// What "sysinfo" prints: the device, its operating system, the graphics context and the game's folders.

#include <string>

namespace kernel {

std::string SystemInfoReport();

}  // namespace kernel
