/*
 * Exercises the dressing of notification texts: placeholders are replaced or dropped, and emojis
 * matching a feel are appended after a space. Results are random, so the tests fix the seed,
 * repeat the draws and check membership or counts instead of exact strings. CountWholeEmojis is
 * the shared measure, reading the tail of a dressed text back into a number of emojis.
 */
#include "services/notifications/NotificationContent.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "kernel/random/QRandom.h"

namespace {
using Feel = NotificationFeel;

// How many whole emojis of the feel `tail` is made of; -1 when it holds anything else.
int CountWholeEmojis(std::string_view tail, Feel feel) {
  std::span<const std::string> emojis = NotificationContent::EmojisOf(feel);
  int count = 0;
  while (!tail.empty()) {
    // Longest match first, so an emoji with its selector is not taken as its bare form.
    size_t best = 0;
    for (const std::string& e : emojis) {
      if (tail.substr(0, e.size()) == e) best = std::max(best, e.size());
    }
    // No emoji matched at this position. Leaving here also keeps the loop finite, since removing a
    // prefix of length 0 would not shorten the tail.
    if (best == 0) return -1;
    tail.remove_prefix(best);
    ++count;
  }
  return count;
}

class DressingTest : public testing::Test {
 protected:
  void SetUp() override { Utils::QRandom::SetSeed(3); }
};

TEST_F(DressingTest, PlaceholdersAreFilledOrDropped) {
  const std::vector<std::string> names = {"James", "John", "Robert", "Michael", "William", "David", "Richard",
                                          "Joseph", "Thomas", "Charles", "Mary", "Patricia", "Jennifer", "Linda",
                                          "Elizabeth", "Barbara", "Susan", "Jessica", "Sarah", "Karen"};
  for (int draw = 0; draw < 30; ++draw) {
    std::string dressed = NotificationContent::BuildString("Hi {nAmE}!", Feel::NONE, 0);
    ASSERT_TRUE(dressed.starts_with("Hi ") && dressed.ends_with("!")) << dressed;
    // For "Hi James!" the size is 9, so 5 characters from offset 3 give "James". The assertion
    // above guarantees at least 4 characters, which keeps the length from underflowing.
    std::string name = dressed.substr(3, dressed.size() - 4);
    EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
  }
  struct Case {
    const char* raw;
    const char* dressed;
  };
  // Unknown and empty placeholders vanish with their braces, while an unpaired brace on either
  // side is ordinary text.
  const Case cases[] = {
      {"a{xyz}b", "ab"}, {"a{}b", "ab"}, {"{none}", ""}, {"open {name", "open {name"}, {"x}y", "x}y"},
  };
  for (const Case& c : cases) EXPECT_EQ(NotificationContent::BuildString(c.raw, Feel::JOYFUL, 0), c.dressed);
  std::string level = NotificationContent::BuildString("{Level}", Feel::NONE, 0);
  EXPECT_TRUE(level == "100" || level == "200" || level == "500" || level == "1000" || level == "2000" ||
              level == "5000")
      << level;
  // The prize emoji comes from the placeholder alone: the feel is NONE and the count is 0.
  EXPECT_EQ(CountWholeEmojis(NotificationContent::BuildString("{prize}", Feel::NONE, 0), Feel::PRIZE), 1);
}

TEST_F(DressingTest, TextsEndInWholeEmojisOfTheirFeel) {
  for (Feel feel : {Feel::ACHIEVEMENT, Feel::COMPETITIVE, Feel::FRUSTRATED, Feel::ALL}) {
    for (int draw = 0; draw < 40; ++draw) {
      NotificationContent content("3", "Title", "Come {name}", feel);
      ASSERT_TRUE(content.title.starts_with("Title ")) << content.title;
      int titleEmojis = CountWholeEmojis(std::string_view(content.title).substr(6), feel);
      EXPECT_TRUE(titleEmojis == 1 || titleEmojis == 2) << content.title;
      // The filled-in name varies in length, so the emojis are located by the last space instead
      // of a fixed offset.
      size_t space = content.text.rfind(' ');
      int textEmojis = CountWholeEmojis(std::string_view(content.text).substr(space + 1), feel);
      EXPECT_TRUE(textEmojis >= 1 && textEmojis <= 3) << content.text;
      EXPECT_EQ(content.color.a, 1.0f);
    }
  }
}

TEST_F(DressingTest, FeelNoneGetsTheSpaceButNoEmoji) {
  NotificationContent content("0", "Title", "Text", Feel::NONE);
  EXPECT_EQ(content.title, "Title ");
  EXPECT_EQ(content.text, "Text ");
}
}  // namespace
