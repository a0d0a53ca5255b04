/*
 * Stores commands as a list of namespaces, each with its own list of words, searched from front to
 * back. Adding checks the word first, then finds or creates the namespace, then replaces or
 * appends the entry. Lookups return references into these lists rather than copies, so a result
 * must be used before a later registration can move or replace what it refers to.
 */
#include "kernel/console/ConsoleCommandRegistry.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"
#include "kernel/console/ConsoleCommandLine.h"

bool ConsoleCommandRegistry::Add(std::string_view command, std::string_view description, ConsoleMethodInfo entry,
                                 std::string_view namespaceName) {
  std::string_view word = TrimConsoleText(command);
  // A word of white space only would be registered under "" and could never be typed.
  if (word.empty()) {
    engine::Log::Error("Command name can't be empty!");
    return false;
  }
  if (std::any_of(word.begin(), word.end(), [](char c) { return std::isspace(static_cast<unsigned char>(c)); })) {
    engine::Log::Error("Command name can't contain whitespace: " + std::string(word));
    return false;
  }
  // The caller's entry needs no signature, as it is written here from the trimmed word: "help:
  // Prints all commands".
  entry.signature = std::string(word) + ": " + std::string(description);

  // Reached only after the word has passed its checks, so a refused command does not leave an
  // empty namespace behind.
  auto& commands = NamespaceFor(namespaceName).commands;
  auto existing = std::find_if(commands.begin(), commands.end(), [&](const auto& c) { return c.first == word; });
  // A replaced entry keeps its place in the listing; a new one goes to the end.
  if (existing != commands.end())
    existing->second = std::move(entry);
  else
    commands.emplace_back(std::string(word), std::move(entry));
  return true;
}

bool ConsoleCommandRegistry::HasNamespace(std::string_view namespaceName) const {
  return FindNamespace(namespaceName) != nullptr;
}

std::optional<ConsoleCommandRegistry::FoundCommand> ConsoleCommandRegistry::Find(std::string_view namespaceName,
                                                                                 std::string_view word) const {
  const Namespace* space = FindNamespace(namespaceName);
  if (!space) return std::nullopt;
  for (const auto& [name, entry] : space->commands)
    if (name == word) return FoundCommand{space->name, entry};
  return std::nullopt;
}

std::optional<ConsoleCommandRegistry::FoundCommand> ConsoleCommandRegistry::FindInAnyNamespace(
    std::string_view word) const {
  // If two namespaces hold the same word, the one used first wins; the other command must be typed
  // with its namespace.
  for (const Namespace& space : namespaces_)
    if (auto found = Find(space.name, word)) return found;
  return std::nullopt;
}

std::string ConsoleCommandRegistry::CommandListing() const {
  std::string text = "Available commands:";
  for (const Namespace& space : namespaces_) {
    // The global namespace is stored under an empty name, and "global" is only its heading here. A
    // heading appears even when none of its entries is valid.
    text += "\n\n- " + (space.name.empty() ? std::string("global") : space.name) + "\n";
    for (const auto& [word, entry] : space.commands)
      if (entry.IsValid()) text += "\n    - " + entry.signature;
  }
  return text;
}

const ConsoleCommandRegistry::Namespace* ConsoleCommandRegistry::FindNamespace(std::string_view name) const {
  for (const Namespace& space : namespaces_)
    if (space.name == name) return &space;
  return nullptr;
}

ConsoleCommandRegistry::Namespace& ConsoleCommandRegistry::NamespaceFor(std::string_view name) {
  for (Namespace& space : namespaces_)
    if (space.name == name) return space;
  // The returned reference points into the vector and lasts only until another namespace is added,
  // so it should not be kept.
  namespaces_.push_back({std::string(name), {}});
  return namespaces_.back();
}

