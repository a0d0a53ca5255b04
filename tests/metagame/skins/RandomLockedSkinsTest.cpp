// The seeded pick of locked skins: one seed gives one order of all skins, locked ones taken.
#include "metagame/skins/RandomLockedSkins.h"

#include "metagame/skins/SkinsManager.h"
#include "tests/metagame/skins/SkinsFixture.h"

namespace {

class RandomLockedSkinsTest : public SkinsFixture {
 protected:
  static SkinsConfig NineAndFour() {
    SkinsConfig config;
    config.skinPacks.push_back(Pack("ball", {"b0", "b1", "b2", "b3", "b4", "b5", "b6", "b7", "b8"}, ""));
    config.skinPacks.push_back(Pack("track", {"t0", "t1", "t2", "t3"}, ""));
    return config;
  }
  static std::vector<std::string> Ids(const std::vector<LockedSkinPick>& picks) {
    std::vector<std::string> ids;
    for (const LockedSkinPick& pick : picks) ids.push_back(pick.packId + "/" + pick.skin->id);
    return ids;
  }
};

// Pinned: the daily prizes are drawn again from the same seed at every start, so a change here
// would change a prize the player has already been shown.
TEST_F(RandomLockedSkinsTest, GoldenPicksForFixedSeeds) {
  SkinsManager& skins = Start(NineAndFour());

  EXPECT_EQ(Ids(GetRandomLockedSkins(skins, 3, 1)), (std::vector<std::string>{"ball/b6", "ball/b7", "ball/b1"}));
  EXPECT_EQ(Ids(GetRandomLockedSkins(skins, 4, 7)),
            (std::vector<std::string>{"ball/b1", "ball/b2", "ball/b3", "track/t2"}));
  EXPECT_EQ(Ids(GetRandomLockedSkins(skins, 1, 1)), (std::vector<std::string>{"ball/b6"}));
}

TEST_F(RandomLockedSkinsTest, TheSameSeedGivesTheSameOrderAndWonSkinsDropOut) {
  SkinsManager& skins = Start(NineAndFour());
  std::vector<LockedSkinPick> all = GetRandomLockedSkins(skins, 100, 42);
  ASSERT_EQ(all.size(), 11u);  // every skin but the two first ones
  EXPECT_EQ(Ids(GetRandomLockedSkins(skins, 100, 42)), Ids(all));

  skins.FindChallenge(all[0].packId, all[0].skin->id)->SetProgress(1);

  std::vector<std::string> expected = Ids(all);
  expected.erase(expected.begin());
  expected.resize(2);
  EXPECT_EQ(Ids(GetRandomLockedSkins(skins, 2, 42)), expected);
}

TEST_F(RandomLockedSkinsTest, NothingLockedGivesNothing) {
  SkinsManager& skins = Start(NineAndFour());
  skins.SetLockAll(false);
  EXPECT_TRUE(GetRandomLockedSkins(skins, 3, 1).empty());
}

}  // namespace
