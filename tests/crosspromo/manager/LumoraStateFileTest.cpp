// "lumora.bin" through the manager's loading step: the first start's defaults and copies, the
// versions read and replaced, and damaged files.

#include <limits>

#include "tests/crosspromo/manager/LumoraFixture.h"

namespace {

class LumoraStateFile : public LumoraFixture {
 protected:
  // A whole file: a version, then the state.
  static Bytes Image(int32_t version, const LumoraState& state) {
    // Gives the save writer the method names that WriteLumoraState calls. The version is written
    // apart and first, since the state does not carry it.
    struct Writer {
      void WriteString(std::string_view value) { bytes.WriteString(value); }
      void WriteInt(int32_t value) { bytes.WriteInt32(value); }
      void WriteBool(bool value) { bytes.WriteBool(value); }
      SaveDataWriter bytes;
    } writer;
    writer.bytes.WriteInt32(version);
    WriteLumoraState(state, writer);
    return writer.bytes.bytes();
  }
  // Its values differ from the fixture's defaults, so a test can tell by the ad's id or the tag
  // whether the state came from the file or from the defaults.
  static LumoraState Played() {
    LumoraState state;
    state.downloadPath = "https://cdn.example.com/v/";
    state.eTag = "\"v1\"";
    state.hasReceivedConfigFromServer = true;
    LumoraAdData ad = PromotedAd("comet-courier.mp4", "comet", 2);
    ad.showCount = 4;
    state.ads = {ad};
    return state;
  }
};

TEST_F(LumoraStateFile, AFirstStartCopiesThePackedVideosAndWritesTheDefaults) {
  config_.defaultStorePath = "store";
  // An ad whose video is not packed stays in the list, both in memory and in the file, and is only
  // marked as having no video.
  config_.defaultAdData.push_back(PromotedAd("not-packed.mp4", "absent", 3));
  Start();
  EXPECT_TRUE(std::filesystem::is_regular_file(Persistent("harbour-hop.mp4")));
  EXPECT_FALSE(std::filesystem::exists(Persistent("not-packed.mp4")));
  const LumoraState& state = manager_->state();
  ASSERT_EQ(state.ads.size(), 2u);
  EXPECT_TRUE(state.ads[0].adFileExisted);
  EXPECT_FALSE(state.ads[1].adFileExisted);
  EXPECT_EQ(state.storePath, "store");
  LumoraState stored = Stored();
  EXPECT_EQ(stored.storePath, "store");
  EXPECT_TRUE(stored.eTag.empty());
  EXPECT_FALSE(stored.hasReceivedConfigFromServer);
  ASSERT_EQ(stored.ads.size(), 2u);
  EXPECT_EQ(stored.ads[1].adId, "not-packed.mp4");
  EXPECT_EQ(stored.ads[1].probability, 3);

  // A second start reads the file and writes nothing.
  const auto written = std::filesystem::last_write_time(GameSave::PathOf(LumoraAdManager::SAVE_FILE_NAME));
  // With the copy gone, a second start that copied again would put it back, and the check below
  // would see it.
  std::filesystem::remove(Persistent("harbour-hop.mp4"));
  Restart();
  // Pushes out any write still waiting before the times are compared. Without it a needless save
  // could come after the check and go unnoticed.
  saves_->FlushNow();
  EXPECT_EQ(std::filesystem::last_write_time(GameSave::PathOf(LumoraAdManager::SAVE_FILE_NAME)), written);
  EXPECT_FALSE(std::filesystem::exists(Persistent("harbour-hop.mp4")));
  EXPECT_TRUE(manager_->state().ads[0].adFileExisted);  // the packed video still counts
}

TEST_F(LumoraStateFile, VersionsZeroAndOneAreReplacedAndAllOthersReadAsTwo) {
  struct Case {
    int32_t version;
    bool kept;
  };
  // Image writes the same layout under each number, so the number alone decides between the file
  // and the defaults. Even 3 and -1 are read as version 2.
  const Case cases[] = {{0, false}, {1, false}, {2, true}, {3, true}, {-1, true}};
  for (const Case& c : cases) {
    PutFile(LumoraAdManager::SAVE_FILE_NAME, Image(c.version, Played()));
    Start();
    ASSERT_EQ(manager_->state().ads.size(), 1u) << c.version;
    // Both outcomes leave exactly one ad, so the id tells them apart, not the count.
    EXPECT_EQ(manager_->state().ads[0].adId, c.kept ? "comet-courier.mp4" : "harbour-hop.mp4") << c.version;
    EXPECT_EQ(manager_->state().eTag, c.kept ? "\"v1\"" : "") << c.version;
    EXPECT_EQ(Stored().ads[0].adId, c.kept ? "comet-courier.mp4" : "harbour-hop.mp4") << c.version;
    // Finishes this case's writes before its objects go, so that none can land on the file that
    // the next case puts in the same place.
    saves_->FlushNow();
    engine::GameObject::DestroyImmediate(kept_);
    engine::GameObject::DestroyImmediate(canvas_);
    canvas_ = nullptr;
  }
}

TEST_F(LumoraStateFile, ADamagedFileKeepsItsWholeRecordsAndLosesItsTag) {
  Bytes image = Image(2, Played());
  // Half of the last four-byte number is missing, so the only ad record is not whole and is
  // dropped. The fields before it were read in full, which is why the received flag is still true.
  // The defaults do not fill the empty list.
  image.resize(image.size() - 2);  // the show count is cut
  PutFile(LumoraAdManager::SAVE_FILE_NAME, image);
  Start();
  EXPECT_TRUE(manager_->state().ads.empty());
  // The tag stands for a complete configuration. If it were kept, a server asked with it could
  // answer that nothing has changed, and the lost ads would stay lost.
  EXPECT_TRUE(manager_->state().eTag.empty());
  EXPECT_TRUE(manager_->state().hasReceivedConfigFromServer);
}

TEST_F(LumoraStateFile, AnUnsafeIdInTheFileIsDroppedAndReported) {
  LumoraState state = Played();
  // An ad's id is also its file name in the persistent folder, and this one would lead out of that
  // folder. It stands first so that the test also shows that reading goes on: the good record
  // behind it must survive.
  state.ads.insert(state.ads.begin(), PromotedAd("../Saves/progress.bin", "evil", 9));
  PutFile(LumoraAdManager::SAVE_FILE_NAME, Image(2, state));
  Start();
  ASSERT_EQ(manager_->state().ads.size(), 1u);
  EXPECT_EQ(manager_->state().ads[0].adId, "comet-courier.mp4");
  ASSERT_EQ(analytics_.errors.size(), 1u);
  EXPECT_NE(analytics_.errors[0].find("../Saves/progress.bin"), std::string::npos);
}

}  // namespace
