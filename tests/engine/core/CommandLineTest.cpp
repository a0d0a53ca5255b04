/*
 * Checks that command line arguments become typed options, and that a bad argument gives no result
 * but an error text naming the option and what it expects.
 */
#include <gtest/gtest.h>

#include "engine/core/CommandLine.h"

using engine::CommandLine;

TEST(CommandLine, ParsesTheOptions) {
  std::string error;
  auto line = CommandLine::Parse(
      {"--headless", "--frames", "120", "--data-dir", "/tmp/x", "--seed", "-42", "--clock", "2024-02-29T23:05"}, error);
  ASSERT_TRUE(line) << error;
  EXPECT_TRUE(line->headless);
  EXPECT_EQ(line->frames, 120);
  EXPECT_EQ(line->dataDir, "/tmp/x");
  EXPECT_EQ(line->seed, -42);
  ASSERT_TRUE(line->clock);
  EXPECT_EQ((std::vector<int>{line->clock->year, line->clock->month, line->clock->day, line->clock->hour,
                              line->clock->minute}),
            (std::vector<int>{2024, 2, 29, 23, 5}));
}

TEST(CommandLine, RejectsBadInputWithAReason) {
  struct Case {
    std::vector<std::string> args;
    std::string error;
  };
  // Near misses that a lenient number or date parser would let through: trailing characters as in
  // 7x or 10:00Z, a negative frame count, 29 February in a year without one, and hour 24. The
  // messages are compared whole, so rewording one in the parser means changing it here too.
  for (const Case& c : std::vector<Case>{{{"--frames"}, "--frames needs a value"},
                                         {{"--frames", "ten"}, "--frames needs a whole number of frames, not 'ten'"},
                                         {{"--frames", "-3"}, "--frames needs a whole number of frames, not '-3'"},
                                         {{"--seed", "7x"}, "--seed needs a whole number, not '7x'"},
                                         {{"--clock", "2023-02-29T10:00"},
                                          "--clock needs a UTC date and time as YYYY-MM-DDTHH:MM, not '2023-02-29T10:00'"},
                                         {{"--clock", "2024-01-01T24:00"},
                                          "--clock needs a UTC date and time as YYYY-MM-DDTHH:MM, not '2024-01-01T24:00'"},
                                         {{"--clock", "2024-01-01T10:00Z"},
                                          "--clock needs a UTC date and time as YYYY-MM-DDTHH:MM, not '2024-01-01T10:00Z'"},
                                         {{"--clock", "2024-13-01"},
                                          "--clock needs a UTC date and time as YYYY-MM-DDTHH:MM, not '2024-13-01'"},
                                         {{"--fast"}, "unknown option '--fast' (see --help)"}}) {
    std::string error;
    EXPECT_FALSE(CommandLine::Parse(c.args, error));
    EXPECT_EQ(error, c.error);
  }
}
