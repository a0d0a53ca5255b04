#pragma once
// A rival's row. `passedUnderPlayer`: it stands below the player's row and its rank was raised for it.
#include <cstdint>
#include <optional>

#include "leaderboard/panel/LeaderboardsElementBase.h"

class LeaderboardsElementRival final : public LeaderboardsElementBase {
  COMPONENT_TYPE(LeaderboardsElementRival)
 public:
  bool passedUnderPlayer = false;
  // The seed of a rival taken while the list scrolled, named once the update's scroll is done.
  std::optional<int32_t> unnamedSeed;

  void ResetPassed(bool disablePassing) { passedUnderPlayer = disablePassing; }
  bool HasPassedUnderPlayer() const { return passedUnderPlayer; }
  void OnPassedUnderPlayer() {
    passedUnderPlayer = true;
    SetRank(setRank + 1);
  }
};
