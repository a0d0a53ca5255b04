/*
 * Draws random locked skins and lets one configured skin take the first place.
 */
#include "metagame/daily/SkinPrizes.h"

#include "engine/core/Log.h"
#include "metagame/skins/SkinsManager.h"

namespace SkinPrizes {

std::vector<LockedSkinPick> Draw(SkinsManager& skins, int32_t count, std::span<const DailySkinReward> prioritized) {
  std::vector<LockedSkinPick> prizes = GetRandomLockedSkins(skins, count, SEED);
  // With nothing drawn there is no first place to give away, and front() on an empty vector is
  // undefined.
  if (prizes.empty()) return prizes;
  for (const DailySkinReward& entry : prioritized) {
    UnlockableSkin* skin = skins.FindSkin(entry.packId, entry.skinId);
    if (!skin) {
      engine::Log::Error("The prioritized skin \"" + entry.packId + "/" + entry.skinId + "\" names no skin");
      continue;
    }
    if (skin->IsLocked()) {
      prizes.front() = {entry.packId, skin};
      // Later entries are not looked at, so their order is their priority.
      break;
    }
  }
  return prizes;
}

}  // namespace SkinPrizes
