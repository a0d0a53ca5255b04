#pragma once
// A seed (a rival's walk rank) into a nickname: one or two parts of a given name, an adjective and
// a year, in random order, an optional separator, one letter case, shortened given names and now
// and then a dropped beginning. Every draw comes from one generator seeded with the seed, so a
// seed gives the same name until the calendar year changes (years count back from it).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "kernel/random/SubtractiveGenerator.h"

class LeaderboardsNameGenerator {
 public:
  static constexpr int32_t NAME_COUNT = 215;
  static constexpr int32_t ADJECTIVE_COUNT = 1310;
  static constexpr const char* NAMES_ASSET = "leaderboard/names.txt";
  static constexpr const char* ADJECTIVES_ASSET = "leaderboard/adjectives.txt";

  enum class NamePart { NAME = 0, ADJECTIVE = 1, YEAR = 2 };
  enum class Capitalization { LOWER = 0, UPPER = 1, TITLE = 2 };

  // With the year of the local clock.
  static std::string Generate(int32_t seed);
  static std::string GenerateInternal(int32_t seed, int32_t currentYear);

  // Steps 1-4 of a name: which parts it has (one or two), before their order is drawn.
  static std::vector<NamePart> ChooseParts(Utils::SubtractiveGenerator& r, int32_t seed);
  static std::string GetName(Utils::SubtractiveGenerator& r);
  static std::string GetAdjective(Utils::SubtractiveGenerator& r);
  static std::string GetYear(Utils::SubtractiveGenerator& r, int32_t currentYear);
  static std::string Format(std::string text, Capitalization capitalization);

  // The pools, read once; a missing or wrongly sized file is a logged error and a one-word pool.
  static const std::vector<std::string>& Names();
  static const std::vector<std::string>& Adjectives();
  // A pool file's words, one a line; empty lines are skipped.
  static std::vector<std::string> ReadPool(std::string_view text);
};
