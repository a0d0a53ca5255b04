/*
 * Cuts typed text apart by position alone, without knowing which commands exist. A line is trimmed
 * first, then searched for a namespace dot, and what remains is split into a word and its
 * arguments. Trimming and the dot search work on views of the caller's text, while the split
 * copies its parts into strings.
 */
#include "kernel/console/ConsoleCommandLine.h"

#include <array>
#include <cctype>
#include <utility>

namespace {

constexpr std::array<std::pair<char, char>, 5> ARGUMENT_DELIMITERS{
    {{'"', '"'}, {'\'', '\''}, {'{', '}'}, {'(', ')'}, {'[', ']'}}};

// The cast matters because std::isspace is undefined for negative values, which a plain char can
// hold.
bool IsWhiteSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

std::optional<char> ClosingDelimiter(char opening) {
  for (auto [open, close] : ARGUMENT_DELIMITERS)
    if (open == opening) return close;
  return std::nullopt;
}

}  // namespace

std::string_view TrimConsoleText(std::string_view text) {
  while (!text.empty() && IsWhiteSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsWhiteSpace(text.back())) text.remove_suffix(1);
  return text;
}

std::optional<size_t> FindNamespaceDot(std::string_view trimmedLine) {
  size_t dot = trimmedLine.find('.');
  size_t space = trimmedLine.find(' ');
  // Without a space, `space` is npos, the largest size_t, so a found dot still counts:
  // "ui.toggleui" gives 2. "scale 1.5" gives nothing, since its dot belongs to an argument.
  if (dot == std::string_view::npos || dot > space) return std::nullopt;
  return dot;
}

ConsoleCommandLine SplitConsoleCommandLine(std::string_view commandLine) {
  ConsoleCommandLine line;
  size_t space = commandLine.find(' ');
  line.word = std::string(commandLine.substr(0, space));
  if (space == std::string_view::npos) return line;

  size_t at = space + 1;
  while (at < commandLine.size()) {
    if (commandLine[at] == ' ') {
      ++at;
      continue;
    }
    // Delimiters count only where an argument starts, and no space is needed after the closing
    // one: (1 2)[3] gives "1 2" and "3". An empty pair gives an empty argument.
    if (std::optional<char> close = ClosingDelimiter(commandLine[at])) {
      size_t end = commandLine.find(*close, at + 1);
      if (end == std::string_view::npos) end = commandLine.size();
      line.arguments.emplace_back(commandLine.substr(at + 1, end - at - 1));
      // With the closing delimiter missing, this is one past the size, which also ends the loop.
      at = end + 1;
    } else {
      size_t end = commandLine.find(' ', at);
      if (end == std::string_view::npos) end = commandLine.size();
      line.arguments.emplace_back(commandLine.substr(at, end - at));
      at = end;
    }
  }
  return line;
}

