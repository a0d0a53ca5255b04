// The row of track-skin pieces laid at every initialisation and whenever the track skin changes.

#include "engine/render/RenderComponents.h"
#include "gameplay/run/RunComponents.h"
#include "gameplay/track/TrackSkinFactory.h"
#include "metagame/skins/SkinsManager.h"
#include "tests/gameplay/LooksFixture.h"

namespace {

using gameplay::TrackSkinFactory;

// Sets up two skin packs of two skins each, so that a change of the track's skin can be told from
// a change of the ball's. The tests read the row through the children of the TrackSkin object.
class TrackSkin : public LooksFixture {
 protected:
  void SetUp() override {
    LooksFixture::SetUp();
    auto& holder = engine::GameObject::Create("Skins");
    // The holder stays inactive while the packs are filled in and is switched on once they are
    // complete.
    holder.SetActive(false);
    skins_ = &holder.AddComponent<SkinsManager>();
    skins_->configPath.clear();
    SkinsManager::SkinPack ball;
    ball.id = "ball";
    ball.skins.emplace_back("default", "prefabs/skins/ball/DefaultBall.json");
    ball.skins.emplace_back("ruby", "prefabs/skins/ball/RubyBall.json");
    SkinsManager::SkinPack track;
    track.id = "track";
    track.skins.emplace_back("default", "prefabs/skins/track/DefaultTrack.json");
    track.skins.emplace_back("meadow", "prefabs/skins/track/MeadowTrack.json");
    skins_->config.skinPacks = {ball, track};
    holder.SetActive(true);
    auto& environment = engine::GameObject::Create("Environment");
    // The row's parent is created before the factory joins the environment, so it is already there
    // when the factory lays its pieces.
    row_ = &engine::GameObject::Create("TrackSkin", &environment);
    environment.AddComponent<TrackSkinFactory>();
    RunLoadingQueue();
    Init();
    RunFrames(1);
  }
  // Returns handles and not raw pointers, because a test keeps the list across a skin change and a
  // handle to a destroyed piece tests as false.
  std::vector<engine::Handle<engine::GameObject>> Pieces() const {
    std::vector<engine::Handle<engine::GameObject>> pieces;
    for (const auto& child : row_->children()) pieces.emplace_back(child.get());
    return pieces;
  }
  void Choose(const char* type, const char* id) { skins_->SetCurrentSkin(type, id); }  // raises SkinChanged

  SkinsManager* skins_ = nullptr;
  engine::GameObject* row_ = nullptr;
};

TEST_F(TrackSkin, ANewTrackSkinReplacesTheWholeRowByTheFramesEnd) {
  auto before = Pieces();
  ASSERT_EQ(before.size(), static_cast<size_t>(TrackSkinFactory::SKIN_PIECE_COUNT));
  Choose("track", "meadow");
  // The old pieces are checked after a full frame, when those marked for removal have really gone.
  RunFrames(1);
  for (const auto& piece : before) EXPECT_FALSE(piece) << "every old piece is gone";
  auto after = Pieces();
  ASSERT_EQ(after.size(), static_cast<size_t>(TrackSkinFactory::SKIN_PIECE_COUNT));
  EXPECT_EQ(after.front()->name(), "MeadowTrack");
  // The skin prefab also serves elsewhere with a UI part; a piece laid on the track must come
  // without it and with its model showing.
  EXPECT_FALSE(after.front()->Find("UI"));
  EXPECT_TRUE(after.front()->Find("Model")->activeSelf());
}

TEST_F(TrackSkin, ABallSkinLeavesTheRowAlone) {
  auto before = Pieces();
  Choose("ball", "ruby");
  RunFrames(1);
  auto after = Pieces();
  ASSERT_EQ(after.size(), before.size());
  // Compares the objects themselves. A row needlessly laid again would have the same length but
  // different pieces.
  for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ(after[i].Get(), before[i].Get());
}

}  // namespace
