#pragma once
// The console's commands by namespace and word. Namespaces keep the order in which they were first
// used; words keep theirs within a namespace. Names and words match exactly, letter case included.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "kernel/console/ConsoleMethodInfo.h"

class ConsoleCommandRegistry {
 public:
  struct FoundCommand {
    const std::string& namespaceName;
    const ConsoleMethodInfo& entry;
  };

  // Registers `entry` under the trimmed word, replacing one of the same word in that namespace.
  // An empty word or one with white space inside is refused with a logged error.
  bool Add(std::string_view command, std::string_view description, ConsoleMethodInfo entry,
           std::string_view namespaceName);

  bool HasNamespace(std::string_view namespaceName) const;
  std::optional<FoundCommand> Find(std::string_view namespaceName, std::string_view word) const;
  // The first namespace, in registry order, that holds the word.
  std::optional<FoundCommand> FindInAnyNamespace(std::string_view word) const;

  // "Available commands:" and every valid entry by namespace, the global one shown as "global".
  std::string CommandListing() const;

 private:
  struct Namespace {
    std::string name;
    std::vector<std::pair<std::string, ConsoleMethodInfo>> commands;
  };
  const Namespace* FindNamespace(std::string_view name) const;
  Namespace& NamespaceFor(std::string_view name);

  std::vector<Namespace> namespaces_;
};

