/*
 * Converts a level between its kind and number, its name and its console command, using one table
 * of kinds for all three. Parse accepts only kinds from that table, while Name and ConsoleLine
 * fall back to a default word for others.
 */
#include "tools/autoplay/core/LevelChoice.h"

#include <charconv>

#include "gameplay/level/LevelFileNames.h"
#include "tools/levelgen/core/LevelDesigner.h"

namespace autoplay {
namespace {

using gameplay::LevelFileNames;

struct KindName {
  int kind;
  const char* name;
  const char* command;
};
constexpr KindName KINDS[] = {{LevelFileNames::COMMON, "common", "level"},
                              {LevelFileNames::BONUS, "bonus", "bonus"},
                              {LevelFileNames::CHALLENGE, "challenge", "challenge"}};

const KindName* KindOf(int kind) {
  for (const KindName& k : KINDS)
    if (k.kind == kind) return &k;
  return nullptr;
}

}  // namespace

std::string LevelChoice::Name() const {
  const KindName* k = KindOf(kind);
  return std::string(k ? k->name : "unknown") + "-" + LevelFileNames::FormatNumber(number, 2);
}

std::string LevelChoice::ConsoleLine() const {
  // So challenge-12 gives "challenge 11", while common-07 gives "level 7".
  const KindName* k = KindOf(kind);
  // Challenges are started by their index in the list, from 0.
  int argument = kind == LevelFileNames::CHALLENGE ? number - 1 : number;
  return std::string(k ? k->command : "level") + " " + std::to_string(argument);
}

std::optional<LevelChoice> LevelChoice::Parse(const std::string& name) {
  size_t dash = name.find('-');
  if (dash == std::string::npos) return std::nullopt;
  for (const KindName& k : KINDS) {
    // Compares everything before the dash with the full kind name, so a shortened "com" does not
    // match.
    if (name.compare(0, dash, k.name) != 0) continue;
    int number = 0;
    const char* first = name.data() + dash + 1;
    const char* last = name.data() + name.size();
    auto [end, error] = std::from_chars(first, last, number);
    // The number must fill the whole rest: "07" gives 7, but an empty rest, "7x", "0" or a value
    // too large for an int is refused.
    if (error != std::errc() || end != last || first == last || number < 1) return std::nullopt;
    return LevelChoice{k.kind, number};
  }
  return std::nullopt;
}

std::vector<LevelChoice> ShippedLevels() {
  std::vector<LevelChoice> levels;
  for (const levelgen::LevelId& id : levelgen::AllLevels()) levels.push_back({id.kind, id.number});
  return levels;
}

}  // namespace autoplay
