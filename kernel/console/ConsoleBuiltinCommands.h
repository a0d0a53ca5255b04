#pragma once
// The console's own commands, "help" and "sysinfo", in the global namespace.

#include <string>

class ConsoleCommandRegistry;

void AddBuiltinConsoleCommands(ConsoleCommandRegistry& registry);

// The text "help" logs: every command by namespace, then every keyboard shortcut.
std::string ConsoleHelpText(const ConsoleCommandRegistry& registry);

