/*
 * Lists the skins of all packs, shuffles the list with the seed and collects locked ones from the
 * front.
 */
#include "metagame/skins/RandomLockedSkins.h"

#include "kernel/random/QRandom.h"
#include "metagame/skins/SkinsManager.h"

std::vector<LockedSkinPick> GetRandomLockedSkins(SkinsManager& skins, int32_t count, int32_t seed) {
  std::vector<LockedSkinPick> all;
  for (int32_t p = 0; p < skins.GetSkinPackCount(); ++p) {
    const std::string& packId = skins.GetSkinPackId(p);
    for (int32_t s = 0; s < skins.GetSkinCount(packId); ++s) all.push_back({packId, skins.GetSkin(packId, s)});
  }
  Utils::QRandom::Shuffle(all, seed);

  std::vector<LockedSkinPick> picked;
  // The lock is tested after the shuffle, so winning a skin does not reorder the rest.
  for (const LockedSkinPick& pick : all) {
    if (static_cast<int32_t>(picked.size()) >= count) break;
    if (pick.skin->IsLocked()) picked.push_back(pick);
  }
  return picked;
}
