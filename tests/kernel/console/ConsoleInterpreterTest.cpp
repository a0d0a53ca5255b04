/*
 * Feeds whole console lines to the interpreter and compares both the calls that reach the commands
 * and the exact log. Each table case gets a fresh registry whose commands write to calls_ instead
 * of doing real work. A line is split into an optional namespace, a word and arguments, the word
 * is looked up, the number of arguments is checked, and only then are they parsed and the command
 * run. Two tests at the end cover the registry itself: which words it refuses and how a repeated
 * word replaces an entry.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "kernel/console/ConsoleCommandRegistry.h"
#include "kernel/console/ConsoleInterpreter.h"
#include "kernel/console/ConsoleMethodBinding.h"

using engine::LogLevel;

namespace {

// The part of a log entry that the cases compare. The defaulted comparison needs level and text to
// match, and it also lets vectors of entries be compared in one go.
struct Logged {
  LogLevel level;
  std::string text;
  bool operator==(const Logged&) const = default;
};

// Makes a failed comparison print readable log lines instead of raw bytes.
void PrintTo(const Logged& entry, std::ostream* os) {
  *os << engine::Log::FormatEntry({entry.level, entry.text, {}});
}

Logged Message(std::string text) { return {LogLevel::Message, std::move(text)}; }
Logged Warning(std::string text) { return {LogLevel::Warning, std::move(text)}; }
Logged Error(std::string text) { return {LogLevel::Error, std::move(text)}; }

struct LineCase {
  const char* name;
  std::string line;
  std::vector<std::string> calls;  // what the commands saw, in order
  // The complete log of the line, so an extra, missing or reordered entry fails the case.
  std::vector<Logged> log;
};

void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }

// A registry laid out like the game's: the global namespace first, words repeated across namespaces.
class ConsoleInterpreterTable : public ::testing::TestWithParam<LineCase> {
 protected:
  void SetUp() override {
    engine::Log::SetStderrEnabled(false);
    // The word "reset" is registered twice, here and under "roulette", with different traces, so a
    // case can tell which of the two ran.
    Add("reset", "Resets the scene", BindConsoleOperation([this] { calls_.push_back("scene reset"); }), "");
    Add("addgems", "Adds the desired amount of gems",
        BindConsoleOperation([this](int count) { calls_.push_back("addgems " + std::to_string(count)); }),
        "progression");
    Add("level", "Loads the desired level",
        BindConsoleOperation([this](int level) { calls_.push_back("level " + std::to_string(level)); }),
        "progression");
    Add("slowdown", "Halves the timescale", BindConsoleOperation([this] { calls_.push_back("slowdown"); }), "time");
    Add("reset", "Resets the timer", BindConsoleOperation([this] { calls_.push_back("roulette reset"); }),
        "roulette");
    Add("unlock", "Unlocks a skin", BindConsoleOperation([this](std::string pack, std::string id) {
          calls_.push_back("unlock " + pack + "|" + id);
        }),
        "skins");
    Add("fast", "", BindConsoleOperation([this](bool on) { calls_.push_back(on ? "fast on" : "fast off"); }),
        "time");
    // The lambda returns a value, which the interpreter logs after the call. It leaves no trace in
    // calls_, so the cases for it expect an empty list.
    Add("count", "", BindConsoleOperation([] { return 42; }), "");
    // The return type is spelled out because a plain return of nullptr would give the lambda the
    // type std::nullptr_t instead of a pointer to an object.
    Add("nothing", "", BindConsoleOperation([]() -> engine::GameObject* { return nullptr; }), "");
  }
  void TearDown() override { engine::Log::SetStderrEnabled(true); }

  // ASSERT_TRUE may only be used in a function returning void. A refused word is reported here and
  // not later as an unknown command.
  void Add(const char* word, const char* help, ConsoleMethodInfo info, const char* space) {
    ASSERT_TRUE(registry_.Add(word, help, std::move(info), space));
  }
  // Copies level and text only, so the remaining data of an entry plays no part in the comparison.
  std::vector<Logged> Logs() const {
    std::vector<Logged> logs;
    for (const auto& entry : log_.entries()) logs.push_back({entry.level, entry.text});
    return logs;
  }

  ConsoleCommandRegistry registry_;
  std::vector<std::string> calls_;
  engine::LogCapture log_;
};

// Both lists are compared in full, so a refused line has to show that no command ran as well as
// log the right text.
TEST_P(ConsoleInterpreterTable, RunsTheLineAndLogsExactly) {
  ExecuteConsoleLine(registry_, GetParam().line);
  EXPECT_EQ(calls_, GetParam().calls);
  EXPECT_EQ(Logs(), GetParam().log);
}

// A dot marks a namespace only if it comes before the first space: "level 1.5" looks for level and
// fails on the number, and "roulette .reset" looks for roulette. The executing message comes after
// the count check but before parsing, so "addgems" logs just the mismatch while "addgems x" logs
// the message and then the error. Closing a delimiter ends an argument without a space, so "(a
// b)[c d]" gives two. 4294967296 is 2 to the power 32, too large for an int.
INSTANTIATE_TEST_SUITE_P(
    Lines, ConsoleInterpreterTable,
    ::testing::Values(
        LineCase{"BareWordFoundInItsNamespace", "addgems 50", {"addgems 50"},
                 {Message("Executing command: progression.addgems")}},
        LineCase{"NamespacedWord", "progression.addgems 50", {"addgems 50"},
                 {Message("Executing command: progression.addgems")}},
        LineCase{"SignedNumber", "addgems -7", {"addgems -7"}, {Message("Executing command: progression.addgems")}},
        LineCase{"PlusSignedNumber", "addgems +7", {"addgems 7"}, {Message("Executing command: progression.addgems")}},
        LineCase{"BareWordInTwoNamespacesTakesTheGlobalOne", "reset", {"scene reset"},
                 {Message("Executing command: reset")}},
        LineCase{"NamespaceReachesTheOtherOne", "roulette.reset", {"roulette reset"},
                 {Message("Executing command: roulette.reset")}},
        LineCase{"SpacesAfterTheNamespace", "  roulette.  reset  ", {"roulette reset"},
                 {Message("Executing command: roulette.reset")}},
        LineCase{"SpaceBeforeTheDotNamesNoNamespace", "roulette .reset", {},
                 {Warning("Can't find command: roulette")}},
        LineCase{"LeadingDotMeansNoNamespace", ".addgems 3", {"addgems 3"},
                 {Message("Executing command: progression.addgems")}},
        LineCase{"QuotedArgumentsWithSpaces", "unlock {pack one} ball", {"unlock pack one|ball"},
                 {Message("Executing command: skins.unlock")}},
        LineCase{"EveryDelimiterPair", "unlock \"a b\" 'c d'", {"unlock a b|c d"},
                 {Message("Executing command: skins.unlock")}},
        LineCase{"BracketsAndParentheses", "unlock (a b)[c d]", {"unlock a b|c d"},
                 {Message("Executing command: skins.unlock")}},
        LineCase{"UnclosedDelimiterRunsToTheEnd", "unlock x [c d", {"unlock x|c d"},
                 {Message("Executing command: skins.unlock")}},
        LineCase{"TwoSpacesCountAsOne", "unlock  a   b", {"unlock a|b"}, {Message("Executing command: skins.unlock")}},
        LineCase{"EmptyQuotedTextIsRefused", "unlock \"\" b", {},
                 {Message("Executing command: skins.unlock"), Error("Couldn't parse  to string")}},
        LineCase{"UnknownNamespace", "foo.bar", {}, {Warning("Namespace \"foo\" does not exist")}},
        LineCase{"OnlyTheNamespace", "time.", {}, {Warning("Only the namespace was provided")}},
        LineCase{"UnknownWord", "jump", {}, {Warning("Can't find command: jump")}},
        LineCase{"UnknownWordInNamespace", "time.addgems 5", {},
                 {Warning("Can't find command: addgems in namespace time")}},
        LineCase{"WordsMatchWithLetterCase", "AddGems 5", {}, {Warning("Can't find command: AddGems")}},
        LineCase{"MissingArgument", "addgems", {}, {Warning("Parameter count mismatch: 1 parameters are needed")}},
        LineCase{"ExtraArgument", "reset now", {}, {Warning("Parameter count mismatch: 0 parameters are needed")}},
        LineCase{"NotANumber", "addgems x", {},
                 {Message("Executing command: progression.addgems"), Error("Couldn't parse x to int")}},
        LineCase{"DotAfterTheFirstSpaceIsNoNamespace", "level 1.5", {},
                 {Message("Executing command: progression.level"), Error("Couldn't parse 1.5 to int")}},
        LineCase{"NumberOutOfRange", "level 4294967296", {},
                 {Message("Executing command: progression.level"), Error("Couldn't parse 4294967296 to int")}},
        LineCase{"TruthWordsInAnyCase", "fast TRUE", {"fast on"}, {Message("Executing command: time.fast")}},
        LineCase{"TruthDigit", "fast 0", {"fast off"}, {Message("Executing command: time.fast")}},
        LineCase{"NotATruthValue", "fast yes", {},
                 {Message("Executing command: time.fast"), Error("Couldn't parse yes to bool")}},
        LineCase{"ReturnedValue", "count", {}, {Message("Executing command: count"), Message("Value returned: 42")}},
        LineCase{"ReturnedNone", "nothing", {},
                 {Message("Executing command: nothing"), Message("Value returned: null")}},
        LineCase{"EmptyLineDoesNothing", "   ", {}, {}}));

// Covers an empty word, one of spaces only and one with a space inside. The spaces around a word
// are cut off first, so the last is reported as "add gems", without its outer spaces.
TEST(ConsoleCommandRegistry, RefusesWordsThatCannotBeTyped) {
  engine::Log::SetStderrEnabled(false);
  engine::LogCapture log;
  ConsoleCommandRegistry registry;
  EXPECT_FALSE(registry.Add("", "", BindConsoleOperation([] {}), "progression"));
  EXPECT_FALSE(registry.Add("   ", "", BindConsoleOperation([] {}), "progression"));
  EXPECT_FALSE(registry.Add(" add gems ", "", BindConsoleOperation([] {}), "progression"));
  EXPECT_EQ(log.Texts(LogLevel::Error),
            (std::vector<std::string>{"Command name can't be empty!", "Command name can't be empty!",
                                      "Command name can't contain whitespace: add gems"}));
  // A refused word leaves no trace: the namespace named in all three calls was not created.
  EXPECT_FALSE(registry.HasNamespace("progression"));
  engine::Log::SetStderrEnabled(true);
}

// The commands write to ran by reference, so it has to live as long as they can be called.
TEST(ConsoleCommandRegistry, SameWordInOneNamespaceReplacesTheEntryInPlace) {
  ConsoleCommandRegistry registry;
  std::string ran;
  registry.Add("a", "first", BindConsoleOperation([&] { ran = "first"; }), "");
  registry.Add("b", "", BindConsoleOperation([] {}), "");
  // Trimmed to "a", this matches the first entry and replaces its help text and its operation.
  registry.Add(" a ", "second", BindConsoleOperation([&] { ran = "second"; }), "");
  ExecuteConsoleLine(registry, "a");
  EXPECT_EQ(ran, "second");
  // The replaced entry keeps its place before b. An empty help text leaves the colon and the space
  // after it.
  EXPECT_EQ(registry.CommandListing(), "Available commands:\n\n- global\n\n    - a: second\n    - b: ");
}

}  // namespace
