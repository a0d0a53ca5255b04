// The upload loop once the launch has decided: the whole bundle goes up again after changes, one
// saved-game operation at a time, and what the bundle holds after a wipe or a deletion.
#include "kernel/save/GameSave.h"
#include "tests/services/cloudsave/CloudFixture.h"

namespace {

constexpr int32_t LEVEL = 4;
constexpr int32_t LOCAL_GEMS = 30;

class CloudUpload : public CloudFixture {
 protected:
  // A launch whose account holds the same progress: the local files replace the cloud copy.
  void LaunchInCloudMode() {
    PutFile("progress.bin", ProgressImage(LEVEL));
    PutFile("gems.bin", IntImage(LOCAL_GEMS));
    // Equal levels let the local side win, and the bundle has no gems.bin, so the launch always
    // has something to upload.
    PutCloudBundle(Bundle(Files({{"progress.bin", ProgressImage(LEVEL)}})));
    LaunchAndLoad();
    StartGameScene();
    ASSERT_TRUE(cloud_->IsCloudSaveAvailable());
    ASSERT_TRUE(cloud_->IsUploadEnabled());
  }
  // Three seconds outlast the slowest case here, a commit of 1 s in flight followed by another of
  // 1 s.
  void RunUntilUploadsSettle() { RunSeconds(3); }
  void AddGems(int32_t count) { events_->Call(Events::Progression::AddGems(count)); }
};

TEST_F(CloudUpload, SavesDuringAnUploadWaitAsOneFileWithTheNewestImage) {
  // Set before the launch so that its first upload stays in flight for about 60 frames, long
  // enough for the saves below.
  client_.commit.delaySeconds = 1;
  LaunchInCloudMode();
  RunFrames(2);
  ASSERT_EQ(client_.Count("commit monolith.bin"), 1) << "the wipe's upload is in flight";

  AddGems(2);
  AddGems(3);
  AddGems(4);
  ASSERT_EQ(cloud_->saveQueue().size(), 1u);
  // 30 + 2 + 3 + 4 = 39: the three saves share one queue entry, and the last image stands in it.
  EXPECT_EQ(cloud_->saveQueue()[0].data, IntImage(LOCAL_GEMS + 9));
  // One open belongs to the read at launch, the other to the upload in flight.
  EXPECT_EQ(client_.Count("open monolith.bin"), 2) << "no second operation while the commit is in flight";

  RunUntilUploadsSettle();
  EXPECT_EQ(Uploads(), 2);
  EXPECT_EQ(*CloudFiles().Find("gems.bin"), IntImage(LOCAL_GEMS + 9));
}

TEST_F(CloudUpload, AFailedOpenKeepsTheMovedFilesForTheNextUpload) {
  LaunchInCloudMode();
  RunUntilUploadsSettle();
  int uploads = Uploads();

  client_.open.fail = true;
  AddGems(5);
  RunUntilUploadsSettle();
  EXPECT_EQ(Uploads(), uploads);
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "Could not open \"monolith.bin\" for saving"));
  // The files left the queue before the open was tried. They are kept in saves(), which is what
  // the next upload packs.
  EXPECT_TRUE(cloud_->saveQueue().empty());
  EXPECT_EQ(*cloud_->saves()->Find("gems.bin"), IntImage(LOCAL_GEMS + 5));

  client_.open.fail = false;
  // Saving another file starts the next upload, and that one also carries the 35 gems of the
  // failed attempt.
  cloud_->Save("score.bin", IntImage(8));
  RunUntilUploadsSettle();
  EXPECT_EQ(Uploads(), uploads + 1);
  EXPECT_EQ(*CloudFiles().Find("gems.bin"), IntImage(LOCAL_GEMS + 5));
  EXPECT_EQ(*CloudFiles().Find("score.bin"), IntImage(8));
}

TEST_F(CloudUpload, EveryUploadAddsOneMinuteOfPlayedTime) {
  // PutCloudBundle replaces just the data of the snapshot, so this played time survives the launch
  // and is the base of the sums: 65000 after the first upload, 185000 after the third.
  client_.snapshots["monolith.bin"].playedTimeMilliseconds = 5000;
  LaunchInCloudMode();
  for (int upload = 1; upload <= 3; ++upload) {
    // The first upload comes from the launch itself; each later one needs a change.
    if (upload > 1) AddGems(2);
    RunUntilUploadsSettle();
    ASSERT_EQ(Uploads(), upload);
    EXPECT_EQ(client_.snapshots["monolith.bin"].playedTimeMilliseconds, 5000 + upload * 60 * 1000);
  }
  EXPECT_TRUE(client_.snapshots["monolith.bin"].description.starts_with("Saved at "));
}

TEST_F(CloudUpload, AWipeKeepsEveryLocalSaveFileWithItsNewestImage) {
  LaunchInCloudMode();
  RunUntilUploadsSettle();
  PutFile("score.bin", IntImage(77));
  // This and the next three files lie beside the real saves as an older copy, a temporary, a group
  // file and a journal. The wipe must take none of them into the bundle.
  PutFile("score.bin1", IntImage(70));
  PutFile("score.bin.tmp.4242", IntImage(1));
  PutFile("score.bin.group", IntImage(2));
  PutFile("SaveGroup.journal", {});
  saves_->Save("gems.bin", IntImage(99));  // still queued: the writer runs at the next frame

  cloud_->WipeCloudSave();

  ASSERT_TRUE(cloud_->saves());
  // Gems are 99 and not the 30 on disk, so an image still waiting for the writer goes before the
  // stored one.
  EXPECT_EQ(*cloud_->saves(), Files({{"gems.bin", IntImage(99)},
                                     {"progress.bin", ProgressImage(LEVEL)},
                                     {"score.bin", IntImage(77)}}));
  RunUntilUploadsSettle();
  EXPECT_EQ(*CloudFiles().Find("score.bin"), IntImage(77)) << "a wipe is uploaded without waiting for a save";
}

TEST_F(CloudUpload, DeleteInCloudModeRemovesTheFileEverywhereInTheUploadLoopsTurn) {
  PutFile("old-skins.bin", IntImage(3));
  client_.commit.delaySeconds = 1;
  LaunchInCloudMode();
  RunFrames(2);
  ASSERT_TRUE(GameSave::Exists("old-skins.bin")) << "the wipe took every local file";
  // Puts the file in the upload queue too, so the deletion has to clear it there, on disk and in
  // the account.
  cloud_->Save("old-skins.bin", IntImage(4));

  GameSave::Delete("old-skins.bin");

  EXPECT_FALSE(GameSave::Exists("old-skins.bin"));
  EXPECT_TRUE(cloud_->saveQueue().empty());
  // Deleting in the account is a saved-game operation like any other and waits until the running
  // commit is answered.
  EXPECT_EQ(client_.Count("open old-skins.bin"), 0) << "the commit in flight answers first";
  RunUntilUploadsSettle();
  EXPECT_EQ(client_.Count("delete old-skins.bin"), 1);
  EXPECT_EQ(CloudFiles().Find("old-skins.bin"), nullptr);
  // A wipe gathers the local files afresh, so anything left on disk would return to the bundle
  // here.
  cloud_->WipeCloudSave();
  EXPECT_EQ(cloud_->saves()->Find("old-skins.bin"), nullptr) << "a later wipe does not bring it back";
}

}  // namespace
