/*
 * Takes a typed line through trimming, namespace, word lookup, validity and argument count before
 * anything runs. Each step that fails logs its reason and ends the line there, except that a blank
 * line is dropped silently. The operation then converts its own arguments and hands back an
 * outcome, which is turned into an error or a returned-value message.
 */
#include "kernel/console/ConsoleInterpreter.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "kernel/console/ConsoleCommandLine.h"
#include "kernel/console/ConsoleCommandRegistry.h"

namespace {

// `commandLine` is a view into the typed line, so this must not outlive that text; the name is a
// copy.
struct NamespacedLine {
  std::string namespaceName;  // empty: look in every namespace
  std::string_view commandLine;
};

// Takes off a leading "<namespace>."; warns and gives nothing when the line cannot run.
std::optional<NamespacedLine> SplitOffNamespace(const ConsoleCommandRegistry& registry, std::string_view line) {
  std::optional<size_t> dot = FindNamespaceDot(line);
  // No dot is not an error: the whole line becomes the command, with an empty namespace name.
  if (!dot) return NamespacedLine{{}, line};
  std::string name(TrimConsoleText(line.substr(0, *dot)));
  if (!registry.HasNamespace(name)) {
    engine::Log::Warning("Namespace \"" + name + "\" does not exist");
    return std::nullopt;
  }
  // Trimming lets "ui. toggleui" work like "ui.toggleui"; without it the leading space would make
  // the command word empty.
  std::string_view rest = TrimConsoleText(line.substr(*dot + 1));
  if (rest.empty()) {
    engine::Log::Warning("Only the namespace was provided");
    return std::nullopt;
  }
  return NamespacedLine{std::move(name), rest};
}

std::optional<ConsoleCommandRegistry::FoundCommand> FindCommand(const ConsoleCommandRegistry& registry,
                                                                const std::string& namespaceName,
                                                                const std::string& word) {
  // An empty name searches the namespaces in registry order, so "toggleui" finds the command in
  // "ui" without its prefix. A given name limits the search to that namespace.
  if (namespaceName.empty()) {
    auto found = registry.FindInAnyNamespace(word);
    if (!found) engine::Log::Warning("Can't find command: " + word);
    return found;
  }
  auto found = registry.Find(namespaceName, word);
  if (!found) engine::Log::Warning("Can't find command: " + word + " in namespace " + namespaceName);
  return found;
}

}  // namespace

void ExecuteConsoleLine(const ConsoleCommandRegistry& registry, std::string_view line) {
  line = TrimConsoleText(line);
  if (line.empty()) return;
  std::optional<NamespacedLine> namespaced = SplitOffNamespace(registry, line);
  if (!namespaced) return;
  ConsoleCommandLine command = SplitConsoleCommandLine(namespaced->commandLine);

  auto found = FindCommand(registry, namespaced->namespaceName, command.word);
  if (!found) return;
  const ConsoleMethodInfo& entry = found->entry;
  // An entry stays registered after its instance is destroyed, so it can still be found here and
  // has to be turned away before the call.
  if (!entry.IsValid()) {
    engine::Log::Warning("Method no longer valid (instance dead): " + command.word);
    return;
  }
  // The bound method reads one argument per parameter without checking the count itself, so this
  // test must come before the call. "reset now" has one argument for none needed and stops here.
  if (command.arguments.size() != entry.parameterTypes.size()) {
    engine::Log::Warning("Parameter count mismatch: " + std::to_string(entry.parameterTypes.size()) +
                         " parameters are needed");
    return;
  }
  std::string shownNamespace = found->namespaceName.empty() ? "" : found->namespaceName + ".";
  engine::Log::Message("Executing command: " + shownNamespace + command.word);

  // A copy, because the operation may register commands and so move the registry's entries.
  ConsoleMethodInfo::Method method = entry.method;
  std::vector<ConsoleParameterType> parameterTypes = entry.parameterTypes;
  ConsoleCallOutcome outcome;
  try {
    outcome = method(command.arguments);
  } catch (const std::exception& error) {
    engine::Log::Exception(error);  // a failing command must not take the game down
    return;
  }
  // The index is in range for both lists, because their sizes were found equal before the call.
  // The operation itself has not run in this case.
  if (outcome.refusedArgument) {
    size_t index = *outcome.refusedArgument;
    engine::Log::Error("Couldn't parse " + command.arguments[index] + " to " +
                       std::string(parameterTypes[index].name));
    return;
  }
  if (outcome.returnedText) engine::Log::Message("Value returned: " + *outcome.returnedText);
}

