/*
 * Builds a nickname from successive draws: which parts it has, the separator, the letter case, the
 * order and text of the parts, and last an optional cut at the front. Each draw moves the
 * generator on, so adding, removing or reordering one changes the names that seeds give. The words
 * come from two pools that are loaded on first use and kept.
 */
#include "leaderboard/names/LeaderboardsNameGenerator.h"

#include <algorithm>
#include <cctype>
#include <ctime>
#include <fstream>
#include <iterator>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "kernel/random/QRandom.h"

namespace {

using Generator = Utils::SubtractiveGenerator;
using NamePart = LeaderboardsNameGenerator::NamePart;
using Capitalization = LeaderboardsNameGenerator::Capitalization;

// A file that can't be opened reads as empty text and so fails the size check too. The fallback
// keeps the pool from being empty, which the modulo in Pick depends on.
std::vector<std::string> LoadPool(const char* asset, int32_t expected, const char* fallback) {
  std::ifstream in(engine::Paths::Asset(asset), std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<std::string> pool = LeaderboardsNameGenerator::ReadPool(text);
  if (static_cast<int32_t>(pool.size()) == expected) return pool;
  engine::Log::Error(std::string("Leaderboards: word pool ") + asset + " holds " + std::to_string(pool.size()) +
                     " words, not " + std::to_string(expected) + "; rivals are named \"" + fallback + "\"");
  return {fallback};
}

// Draws keep the full pool's range, so a damaged pool changes words, not the draws after them.
const std::string& Pick(const std::vector<std::string>& pool, int32_t index) {
  // With a one-word pool, index 700 wraps to 0.
  return pool[static_cast<size_t>(index) % pool.size()];
}

int32_t LocalYear() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local.tm_year + 1900;
}

}  // namespace

std::vector<std::string> LeaderboardsNameGenerator::ReadPool(std::string_view text) {
  std::vector<std::string> words;
  std::istringstream lines{std::string(text)};
  // Trailing white space is cut as well, so the carriage return of a CRLF file doesn't stick to
  // the word, and a blank line doesn't count towards the expected size.
  for (std::string line; std::getline(lines, line);) {
    while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back()))) line.pop_back();
    if (!line.empty()) words.push_back(line);
  }
  return words;
}

const std::vector<std::string>& LeaderboardsNameGenerator::Names() {
  static const std::vector<std::string> names = LoadPool(NAMES_ASSET, NAME_COUNT, "mr");
  return names;
}

const std::vector<std::string>& LeaderboardsNameGenerator::Adjectives() {
  static const std::vector<std::string> adjectives = LoadPool(ADJECTIVES_ASSET, ADJECTIVE_COUNT, "bold");
  return adjectives;
}

std::string LeaderboardsNameGenerator::Generate(int32_t seed) { return GenerateInternal(seed, LocalYear()); }

std::string LeaderboardsNameGenerator::GenerateInternal(int32_t seed, int32_t currentYear) {
  Generator r(seed);
  std::vector<NamePart> parts = ChooseParts(r, seed);

  std::string separator;
  if (static_cast<float>(r.NextDouble()) > 0.5f) {
    float v = static_cast<float>(r.NextDouble());
    // A second draw picks the character: 0.8 gives a dot, 0.55 a dash, 0.2 an underscore and 0.05
    // a space.
    separator = v > 0.7f ? "." : v > 0.4f ? "-" : v > 0.1f ? "_" : " ";
  }
  float c = static_cast<float>(r.NextDouble());
  Capitalization capitalization = c > 0.8f ? Capitalization::UPPER : c > 0.6f ? Capitalization::TITLE
                                                                              : Capitalization::LOWER;

  std::string text;
  // Takes the remaining parts in random order, erasing each one used, until none is left.
  while (!parts.empty()) {
    auto j = static_cast<size_t>(r.Next(0, static_cast<int32_t>(parts.size())));
    switch (parts[j]) {
      case NamePart::YEAR: text += GetYear(r, currentYear); break;
      case NamePart::ADJECTIVE: text += Format(GetAdjective(r), capitalization); break;
      case NamePart::NAME: text += Format(GetName(r), capitalization); break;
    }
    parts.erase(parts.begin() + static_cast<long>(j));
    // Even a chosen separator is left out about half the time. The draw is made only when there is
    // a separator and another part follows.
    if (!separator.empty() && !parts.empty() && r.NextDouble() > 0.5) text += separator;
  }

  if (r.NextDouble() > 0.8999999761581421 && text.size() > 2) {
    int32_t length = static_cast<int32_t>(text.size());
    // A 10-character name loses 1 to 7 characters from the front, so at least 3 remain.
    text.erase(0, static_cast<size_t>(r.Next(1, length - 2)));
  }
  return text;
}

std::vector<NamePart> LeaderboardsNameGenerator::ChooseParts(Generator& r, int32_t seed) {
  std::vector<NamePart> parts = {NamePart::NAME, NamePart::ADJECTIVE, NamePart::YEAR};
  std::vector<float> weights = {1, 2, 2};
  // The upper bound is exclusive, so this is 1 or 2.
  size_t keep = static_cast<size_t>(r.Next(1, 3));
  // The same seed's first value as `keep`: the parts that stay depend on it alone.
  while (parts.size() > keep) {
    auto i = static_cast<size_t>(Utils::QRandom::Index(weights, seed));
    // Parts and weights are erased at the same index to stay in step; the next turn applies the
    // same seed to the shorter list.
    parts.erase(parts.begin() + static_cast<long>(i));
    weights.erase(weights.begin() + static_cast<long>(i));
  }
  // A year never stands alone: it is swapped for an adjective or a given name, at the cost of one
  // more draw.
  if (parts.size() == 1 && parts[0] == NamePart::YEAR)
    parts[0] = r.NextDouble() > 0.5 ? NamePart::ADJECTIVE : NamePart::NAME;
  return parts;
}

std::string LeaderboardsNameGenerator::GetName(Generator& r) {
  // Names of four or more letters are cut about a quarter of the time; six letters become 2 to 4.
  std::string name = Pick(Names(), r.Next(0, NAME_COUNT));
  if (name.size() >= 4 && r.NextDouble() > 0.75)
    name.resize(static_cast<size_t>(r.Next(2, static_cast<int32_t>(name.size()) - 1)));
  return name;
}

std::string LeaderboardsNameGenerator::GetAdjective(Generator& r) { return Pick(Adjectives(), r.Next(0, ADJECTIVE_COUNT)); }

std::string LeaderboardsNameGenerator::GetYear(Generator& r, int32_t currentYear) {
  // Covers the current year and the 70 before it: 1954 to 2024 when the year is 2024.
  std::string text = std::to_string(r.Next(currentYear - 70, currentYear + 1));
  float d = static_cast<float>(r.NextDouble());
  // For 1987, a draw of 0.95 leaves "7", 0.7 leaves "87" and 0.3 the whole year. The min below
  // keeps the start inside the text.
  size_t from = d > 0.9f ? 3 : d > 0.5f ? 2 : 0;
  return text.substr(std::min(from, text.size() - 1));
}

std::string LeaderboardsNameGenerator::Format(std::string text, Capitalization capitalization) {
  // The cast matters because toupper and tolower are undefined for negative char values other than
  // EOF.
  auto upper = [](char ch) { return static_cast<char>(std::toupper(static_cast<unsigned char>(ch))); };
  auto lower = [](char ch) { return static_cast<char>(std::tolower(static_cast<unsigned char>(ch))); };
  switch (capitalization) {
    case Capitalization::UPPER:
      for (char& ch : text) ch = upper(ch);
      break;
    case Capitalization::TITLE:
      // Only the first character changes; the rest keeps the case it has in the pool.
      if (!text.empty()) text[0] = upper(text[0]);
      break;
    case Capitalization::LOWER:
      for (char& ch : text) ch = lower(ch);
      break;
  }
  return text;
}
