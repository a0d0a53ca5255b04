#include <gtest/gtest.h>

#include "engine/core/CommandLine.h"

using engine::CommandLine;

TEST(CommandLine, ParsesTheOptions) {
  std::string error;
  auto line = CommandLine::Parse({"--headless", "--frames", "120", "--data-dir", "/tmp/x", "--seed", "-42"}, error);
  ASSERT_TRUE(line) << error;
  EXPECT_TRUE(line->headless);
  EXPECT_EQ(line->frames, 120);
  EXPECT_EQ(line->dataDir, "/tmp/x");
  EXPECT_EQ(line->seed, -42);
}

TEST(CommandLine, RejectsBadInputWithAReason) {
  struct Case {
    std::vector<std::string> args;
    std::string error;
  };
  for (const Case& c : std::vector<Case>{{{"--frames"}, "--frames needs a value"},
                                         {{"--frames", "ten"}, "--frames needs a whole number of frames, not 'ten'"},
                                         {{"--frames", "-3"}, "--frames needs a whole number of frames, not '-3'"},
                                         {{"--seed", "7x"}, "--seed needs a whole number, not '7x'"},
                                         {{"--fast"}, "unknown option '--fast' (see --help)"}}) {
    std::string error;
    EXPECT_FALSE(CommandLine::Parse(c.args, error));
    EXPECT_EQ(error, c.error);
  }
}
