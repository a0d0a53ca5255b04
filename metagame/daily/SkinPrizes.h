#pragma once
// The skin prizes of the daily screens: `count` locked skins drawn with the fixed seed 1, of
// which the first gives way to the first configured prioritized skin that is still locked. An
// entry naming no skin is passed over with a logged error.

#include <cstdint>
#include <span>
#include <vector>

#include "metagame/daily/DailySkinReward.h"
#include "metagame/skins/RandomLockedSkins.h"

class SkinsManager;

namespace SkinPrizes {

constexpr int32_t SEED = 1;

std::vector<LockedSkinPick> Draw(SkinsManager& skins, int32_t count, std::span<const DailySkinReward> prioritized);

}  // namespace SkinPrizes
