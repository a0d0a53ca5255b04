#pragma once
// The recipe of every sound effect the game plays, by sound set and effect id.

#include <functional>
#include <string>
#include <vector>

#include "tools/soundgen/core/Synth.h"

namespace soundgen {

struct Recipe {
  std::string set;
  std::string id;
  std::function<Buffer()> make;
};

// The praise chain "perfect-1" and up climbs a major scale, one step per number.
constexpr int PERFECT_CHAIN_LENGTH = 14;
double PerfectFrequency(int number);

const std::vector<Recipe>& AllRecipes();

}  // namespace soundgen
