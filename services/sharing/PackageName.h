#pragma once
// Store identifiers that reach links and intents. Identifiers can come from a server's answer,
// so only a plain package name is let through: two or more dot-separated segments, each a letter
// followed by letters, digits or underscores.

#include <string_view>

bool IsPackageName(std::string_view name);
