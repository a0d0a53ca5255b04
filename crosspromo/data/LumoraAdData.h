#pragma once
// One promoted ad: one video of one game, whether the player tapped it and how often it showed.

#include <cstdint>
#include <string>

struct LumoraAdData {
  std::string gameName;         // shown under the video
  std::string gameId;           // the promoted game's package name
  std::string gameStoreSuffix;  // its identifier in the target store
  std::string adId;             // the video's file name in "Lumora" and the end of its address
  int32_t probability = 1;      // weight in the show choice, rank in the download choice
  bool clicked = false;
  int32_t showCount = 0;
  // Worked out at every load, never stored.
  bool installed = false;
  bool adFileExisted = false;

  bool operator==(const LumoraAdData&) const = default;
};
