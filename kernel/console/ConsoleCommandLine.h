#pragma once
// Taking a typed console line apart: where its namespace ends, its command word and arguments.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct ConsoleCommandLine {
  std::string word;
  std::vector<std::string> arguments;
};

// White space at both ends removed.
std::string_view TrimConsoleText(std::string_view text);

// Where the namespace ends: the index of a "." that comes before the first space, if any.
std::optional<size_t> FindNamespaceDot(std::string_view trimmedLine);

// Splits a command line (the part after any namespace) into the word and its arguments.
// An argument that opens with one of the delimiters "", '', {}, (), [] runs to the next
// closing delimiter (or the end of the line) and loses both delimiters; spaces separate the rest.
ConsoleCommandLine SplitConsoleCommandLine(std::string_view commandLine);

