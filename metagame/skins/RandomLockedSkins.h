#pragma once
// The seeded pick of locked skins behind the skin prizes of the prize wheel, the daily missions
// and the daily reward: every regular skin of every pack, shuffled with the seed, then the
// locked ones taken from the front. One seed always gives one order of all skins, so a prize
// stays the same across restarts until the skin is won.

#include <cstdint>
#include <string>
#include <vector>

class SkinsManager;
class UnlockableSkin;

struct LockedSkinPick {
  std::string packId;
  UnlockableSkin* skin;
};

// Up to `count` picks, fewer (possibly none) when not enough skins are locked.
std::vector<LockedSkinPick> GetRandomLockedSkins(SkinsManager& skins, int32_t count, int32_t seed);
