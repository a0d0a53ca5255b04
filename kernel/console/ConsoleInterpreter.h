#pragma once
// Runs one typed console line against a registry. Every outcome is written to the engine's log:
// warnings for lines that name nothing runnable, an error for an argument that does not parse,
// messages for the command run and the value it returned.

#include <string_view>

class ConsoleCommandRegistry;

void ExecuteConsoleLine(const ConsoleCommandRegistry& registry, std::string_view line);

