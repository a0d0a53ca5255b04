// Ad ids name files in "Lumora" and end download addresses: only plain names pass.

#include <gtest/gtest.h>

#include <string>

#include "crosspromo/data/LumoraAdId.h"

namespace {

TEST(LumoraAdId, OnlyPlainFileNamesPass) {
  struct Case {
    std::string id;
    bool plain;
  };
  // The length limit lies between the 64 and 65 character cases. The id with a zero byte is built
  // with its length, 7, because a plain literal would end at that byte and test "ok" instead.
  const Case cases[] = {
      {"ok.mp4", true},
      {"Harbour_Hop-2.mp4", true},
      {std::string(64, 'a'), true},
      {std::string(65, 'a'), false},
      {"", false},
      {"..", false},
      {".hidden.mp4", false},
      {"../Saves/progress.bin", false},
      {"a/b", false},
      {"a\\b", false},
      {std::string("ok\0.mp4", 7), false},
      {"video.mp4?x=1", false},
      {"v%2e%2e", false},
      {"caf\xc3\xa9.mp4", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsPlainAdId(c.id), c.plain) << c.id;
}

}  // namespace

namespace {

TEST(LumoraAdId, ReportsShowEveryByteReadably) {
  EXPECT_EQ(PrintableAdId("ok.mp4"), "ok.mp4");
  // The backslash is escaped too, so an id that literally contains "\x00" cannot look like one
  // with a zero byte.
  EXPECT_EQ(PrintableAdId(std::string("a\0b\n\\", 5)), "a\\x00b\\x0A\\x5C");
}

}  // namespace
