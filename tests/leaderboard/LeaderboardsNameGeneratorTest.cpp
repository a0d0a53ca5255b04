// Rival names: the shipped word pools, which parts a seed's first value gives, how often each
// combination comes, the letter case, the shortest names, and the year's dependence on the clock.

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <limits>
#include <map>
#include <set>

#include "engine/core/Paths.h"
#include "kernel/random/SubtractiveGenerator.h"
#include "leaderboard/names/LeaderboardsNameGenerator.h"

namespace {

using Gen = LeaderboardsNameGenerator;
using Part = Gen::NamePart;
using Case = Gen::Capitalization;

class NamePools : public testing::Test {
 protected:
  // Runs once before the first test of a suite, because the pools are looked up under the asset
  // folder and the calls that read them take no path.
  static void SetUpTestSuite() {
    engine::Paths::SetAssetDir(std::filesystem::path(TEST_DATA_DIR).parent_path().parent_path() / "assets/data");
  }
};

// The function pointer parameter selects the one-argument character tests of <cctype>, and the
// cast keeps negative char values, which those functions do not accept, away from them. An empty
// text passes.
bool AllOf(const std::string& text, int (*test)(int)) {
  for (char c : text)
    if (!test(static_cast<unsigned char>(c))) return false;
  return true;
}

TEST_F(NamePools, GivenNamesAreCapitalisedWordsEndingInTheTwoTitles) {
  const std::vector<std::string>& names = Gen::Names();
  ASSERT_EQ(names.size(), 215u);
  EXPECT_EQ(names[213], "mr");
  EXPECT_EQ(names[214], "mrs");
  // Stops before 213 because the two titles at the end are lower case and would fail the capital
  // letter check.
  for (size_t i = 0; i < 213; ++i) {
    const std::string& name = names[i];
    EXPECT_TRUE(name.size() >= 2 && name.size() <= 9) << name;
    EXPECT_TRUE(std::isupper(static_cast<unsigned char>(name[0]))) << name;
    EXPECT_TRUE(AllOf(name.substr(1), std::islower)) << name;
  }
}

TEST_F(NamePools, AdjectivesAreLowerCaseAsciiWords) {
  const std::vector<std::string>& adjectives = Gen::Adjectives();
  ASSERT_EQ(adjectives.size(), 1310u);
  for (const std::string& word : adjectives) {
    EXPECT_TRUE(word.size() >= 3 && word.size() <= 15) << word;
    // These two words are the only ones allowed a first character other than a small letter; a
    // hyphen is accepted only between other characters, never at either end.
    bool capitalisedNationality = word == "French" || word == "Spanish";
    bool letters = true;
    for (size_t i = 0; i < word.size(); ++i) {
      char c = word[i];
      letters = letters && ((c >= 'a' && c <= 'z') || (c == '-' && i > 0 && i + 1 < word.size()) ||
                            (i == 0 && capitalisedNationality));
    }
    EXPECT_TRUE(letters) << word;
  }
  EXPECT_NE(std::find(adjectives.begin(), adjectives.end(), "wide-eyed"), adjectives.end());
}

TEST(NamePoolFile, SkipsEmptyLinesAndTrailingSpace) {
  // Covers both line endings, a line of spaces only, a space after a word and a last line without
  // a line break.
  EXPECT_EQ(Gen::ReadPool("Ann\r\n\n  \nBo \nmr"), (std::vector<std::string>{"Ann", "Bo", "mr"}));
}

// The first value of a generator seeded with `seed`.
double FirstValue(int32_t seed) { return Utils::SubtractiveGenerator(seed).NextDouble(); }

// Uses a new generator, so the first value ChooseParts() can draw is the one FirstValue() returns
// for the same seed.
std::vector<Part> PartsOf(int32_t seed) {
  Utils::SubtractiveGenerator r(seed);
  return Gen::ChooseParts(r, seed);
}

struct PartsCase {
  const char* label;
  // The start belongs to the range and the end does not, so a value of exactly 0.5 counts as
  // "name_and_year" and not as "name_alone".
  double from, to;  // the range of the first value
  std::set<std::vector<Part>> allowed;
};

class NameParts : public NamePools, public testing::WithParamInterface<PartsCase> {};

TEST_P(NameParts, FollowFromTheSeedsFirstValue) {
  const PartsCase& c = GetParam();
  int found = 0;
  for (int32_t seed = 0; seed < 20000; ++seed) {
    double u = FirstValue(seed);
    if (u < c.from || u >= c.to) continue;
    ++found;
    EXPECT_TRUE(c.allowed.count(PartsOf(seed))) << "seed " << seed << ", u " << u;
  }
  // Guards against passing with nothing checked; even the narrowest range, a tenth wide, should
  // catch about 2,000 of the 20,000 seeds.
  EXPECT_GT(found, 100);
}

// Below a third the first value settles only that there is one part, not which one, so two
// outcomes are allowed there.
INSTANTIATE_TEST_SUITE_P(
    Ranges, NameParts,
    testing::Values(PartsCase{"one_part", 0, 1.0 / 3, {{Part::NAME}, {Part::ADJECTIVE}}},
                    PartsCase{"name_alone", 1.0 / 3, 0.5, {{Part::NAME}}},
                    PartsCase{"name_and_year", 0.5, 0.6, {{Part::NAME, Part::YEAR}}},
                    PartsCase{"name_and_adjective", 0.6, 1, {{Part::NAME, Part::ADJECTIVE}}}),
    [](const testing::TestParamInfo<PartsCase>& info) { return std::string(info.param.label); });

// The shares follow from the ranges above: a name alone comes from half of the first third plus
// the sixth up to 0.5, 1/6 + 1/6 = 1/3, and an adjective from the other half, 1/6. The remaining
// ranges are 0.1 and 0.4 wide.
TEST_F(NamePools, CombinationsComeAtTheirShares) {
  std::map<std::vector<Part>, int> counts;
  constexpr int SEEDS = 60000;
  for (int32_t seed = -SEEDS / 2; seed < SEEDS / 2; ++seed) ++counts[PartsOf(seed)];
  // Indexing the map adds a missing combination with a count of 0, so the size check below finds
  // unexpected combinations, while the share checks notice an absent one.
  auto share = [&](std::vector<Part> parts) { return static_cast<double>(counts[parts]) / SEEDS; };
  EXPECT_NEAR(share({Part::NAME}), 1.0 / 3, 0.015);
  EXPECT_NEAR(share({Part::ADJECTIVE}), 1.0 / 6, 0.015);
  EXPECT_NEAR(share({Part::NAME, Part::YEAR}), 1.0 / 10, 0.015);
  EXPECT_NEAR(share({Part::NAME, Part::ADJECTIVE}), 2.0 / 5, 0.015);
  EXPECT_EQ(counts.size(), 4u) << "a year never stands alone or beside an adjective";
}

struct FormatCase {
  std::string text;
  Case capitalization;
  std::string expected;
};

// TITLE raises the first letter and leaves the others alone, so "oLIVER" becomes "OLIVER" and not
// "Oliver". Digits pass through unchanged, and an empty text is accepted.
TEST(NameFormat, AppliesOneCaseToTheWholeWord) {
  const FormatCase cases[] = {
      {"mr", Case::TITLE, "Mr"},           {"wide-eyed", Case::UPPER, "WIDE-EYED"},
      {"Oliver", Case::LOWER, "oliver"},    {"oLIVER", Case::TITLE, "OLIVER"},
      {"French", Case::LOWER, "french"},    {"1987", Case::UPPER, "1987"},
      {"87", Case::LOWER, "87"},            {"", Case::TITLE, ""},
  };
  for (const FormatCase& c : cases) EXPECT_EQ(Gen::Format(c.text, c.capitalization), c.expected) << c.text;
}

TEST_F(NamePools, EverySeedGivesAtLeastTwoPrintableCharacters) {
  // The edges matter because the smallest int32_t has no positive counterpart, so a generator that
  // simply negates its seed would overflow on it.
  std::vector<int32_t> seeds = {0, -1, -2, 1, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()};
  for (int32_t seed = -3000; seed < 30000; seed += 7) seeds.push_back(seed);
  // Walks down from 174342, the rank at which a player without points starts, to cover seeds that
  // rivals really get during a climb.
  for (int32_t seed = 174342; seed > 174342 - 20000; --seed) seeds.push_back(seed);
  for (int32_t seed : seeds) {
    std::string name = Gen::GenerateInternal(seed, 2026);
    EXPECT_GE(name.size(), 2u) << seed;
    EXPECT_TRUE(AllOf(name, std::isprint)) << seed << ": " << name;
    EXPECT_EQ(name, Gen::GenerateInternal(seed, 2026)) << "the same seed, the same name";
  }
}

// About a tenth of the 3,000 seeds have a year part, so some 300 names could change. A name with a
// year may also stay the same, which is why changes are counted instead of being required for each
// seed.
TEST_F(NamePools, ANewYearChangesOnlyNamesWithAYear) {
  int changed = 0;
  for (int32_t seed = 0; seed < 3000; ++seed) {
    std::vector<Part> parts = PartsOf(seed);
    bool hasYear = std::find(parts.begin(), parts.end(), Part::YEAR) != parts.end();
    std::string before = Gen::GenerateInternal(seed, 2026);
    std::string after = Gen::GenerateInternal(seed, 2027);
    if (!hasYear) {
      EXPECT_EQ(before, after) << seed;
    }
    changed += before != after;
  }
  EXPECT_GT(changed, 100);
}

// Seventy years back from 2026 is 1956, and both ends are allowed. Only the four-digit form can be
// checked against that range; for the shorter forms the test checks just the length.
TEST_F(NamePools, AYearPartCountsBackSeventyYears) {
  for (int32_t seed = 0; seed < 5000; ++seed) {
    Utils::SubtractiveGenerator r(seed);
    std::string year = Gen::GetYear(r, 2026);
    ASSERT_TRUE(year.size() == 1 || year.size() == 2 || year.size() == 4) << year;
    if (year.size() == 4) {
      EXPECT_TRUE(std::stoi(year) >= 1956 && std::stoi(year) <= 2026) << year;
    }
  }
}

}  // namespace
