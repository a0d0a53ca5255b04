#pragma once
// What "sysinfo" prints: the device, its operating system, the graphics context and the game's folders.

#include <string>

std::string SystemInfoReport();

