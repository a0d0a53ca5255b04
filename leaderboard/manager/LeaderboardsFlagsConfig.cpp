/*
 * Reads the weighted flag list from config data and hands the weights out in list order, so an
 * index drawn from them also picks the flag.
 */
#include "leaderboard/manager/LeaderboardsFlagsConfig.h"

#include "engine/data/FieldReader.h"

void LeaderboardsFlagsConfig::ReadFields(const engine::FieldReader& fields) {
  double total = 0;
  for (const engine::FieldReader& entry : fields.Children("flags")) {
    LeaderboardsFlagData flag;
    entry.Require("sprite", flag.sprite);
    entry.Read("weight", flag.weight);
    total += flag.weight;
    flags.push_back(std::move(flag));
  }
  if (flags.empty()) throw engine::DataError(fields.KeyPath("flags") + ": no flag listed");
  // Written as a negation so that a NaN total is refused as well.
  if (!(total > 0)) throw engine::DataError(fields.KeyPath("flags") + ": the weights must sum to more than 0");
}

std::vector<float> LeaderboardsFlagsConfig::Weights() const {
  std::vector<float> weights;
  for (const LeaderboardsFlagData& flag : flags) weights.push_back(flag.weight);
  return weights;
}
