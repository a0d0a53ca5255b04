/*
 * Builds the help text from the registry's listing and the debug shortcuts, and registers two
 * commands that write their text to the log.
 */
#include "kernel/console/ConsoleBuiltinCommands.h"

#include "engine/core/Log.h"
#include "kernel/console/ConsoleCommandRegistry.h"
#include "kernel/console/ConsoleMethodBinding.h"
#include "kernel/console/DebugShortcuts.h"
#include "kernel/console/SystemInfoReport.h"

std::string ConsoleHelpText(const ConsoleCommandRegistry& registry) {
  return registry.CommandListing() + "\n\nShortcuts:\n\n" + DebugShortcuts::GetHelpString() + "\n";
}

void AddBuiltinConsoleCommands(ConsoleCommandRegistry& registry) {
  // The lambda holds the registry by reference, so the registry must outlive this entry. The text
  // is built when the command runs, so it includes commands added later.
  registry.Add("help", "Prints all commands",
               BindConsoleOperation([&registry] { engine::Log::Message(ConsoleHelpText(registry)); }), "");
  registry.Add("sysinfo", "Prints system information",
               BindConsoleOperation([] { engine::Log::Message(SystemInfoReport()); }), "");
}

