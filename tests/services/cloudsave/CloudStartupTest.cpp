// The launch of a signed-in player: the loading queue waits at most 5 s of game time for the
// bundle; a bundle that comes later is decided on after the first game-scene start, with a restart
// when it is adopted. The clock is driven frame by frame.
#include "kernel/save/GameSave.h"
#include "tests/services/cloudsave/CloudFixture.h"

namespace {

// One level apart, the smallest lead for which the account's copy counts as further ahead.
constexpr int32_t LOCAL_LEVEL = 11;
constexpr int32_t CLOUD_LEVEL = 12;

class CloudStartup : public CloudFixture {
 protected:
  void SetUp() override {
    CloudFixture::SetUp();
    PutFile("progress.bin", ProgressImage(LOCAL_LEVEL));
    PutCloudBundle(Bundle(Files({{"progress.bin", ProgressImage(CLOUD_LEVEL)}})));
  }
  // Seconds of the launch until the loading queue was done.
  double LoadingSeconds() {
    LaunchDevice();
    // Counts frames and not wall time, so the result is game time: 90 frames give 1.5 seconds
    // however fast the machine is.
    int frames = RunUntilLoaded();
    EXPECT_TRUE(ResourceManager::instance->IsLoadingDone());
    return static_cast<double>(frames) / FRAMES_PER_SECOND;
  }
  // Call it after LaunchDevice, which creates events_. The scale is read inside the event because
  // it is back at 1 by the time the test looks.
  void RecordTimeScaleAtAdoption() {
    events_->AddListener<Events::DataStorage::CloudSaveLoaded>(
        EventOwner::Plain(this, "scale"), [this] { scaleAtAdoption_ = engine::Engine::Get().clock().timeScale(); });
  }
  // Stays at -1 as long as no adoption is heard after the listener was added.
  float scaleAtAdoption_ = -1;
};

// The limits leave half a second of slack: 1.5 for a read of 1 s, and 5.5 where the 5 s wait runs
// out. At most one of the two adoption flags is set; with both false no adoption is expected at
// all.
struct ReadTiming {
  const char* name;
  double readDelay;
  bool never;
  double loadingAtMost;
  bool adoptedDuringLoading;
  bool adoptedAfterTheFirstStart;
};
void PrintTo(const ReadTiming& c, std::ostream* out) { *out << c.name; }

class ReadTimingTest : public CloudStartup, public testing::WithParamInterface<ReadTiming> {};

TEST_P(ReadTimingTest, DecidesWhenTheBundleArrives) {
  const ReadTiming& c = GetParam();
  // Set before the launch, because the bundle is read while the queue runs.
  client_.read = {c.readDelay, false, c.never};

  double loading = LoadingSeconds();

  EXPECT_LE(loading, c.loadingAtMost);
  EXPECT_EQ(cloudSaveLoadedCount_, c.adoptedDuringLoading ? 1 : 0);
  EXPECT_EQ(cloud_->IsCloudSaveAvailable(), c.adoptedDuringLoading);
  EXPECT_EQ(levels_->commonLevelNumber, c.adoptedDuringLoading ? CLOUD_LEVEL : LOCAL_LEVEL);

  RecordTimeScaleAtAdoption();
  // For the 6 s read, loading ends near 5 s and these two seconds pass the moment of arrival. The
  // bundle is then there, but must wait for the game scene.
  RunSeconds(2);
  EXPECT_EQ(cloudSaveLoadedCount_, c.adoptedDuringLoading ? 1 : 0) << "nothing is adopted before the game scene";
  StartGameScene();
  RunSeconds(5);
  // The condition groups as (during || after) ? 1 : 0, so an adoption during loading must not be
  // repeated after the scene starts.
  EXPECT_EQ(cloudSaveLoadedCount_, c.adoptedDuringLoading || c.adoptedAfterTheFirstStart ? 1 : 0);
  if (c.adoptedAfterTheFirstStart) {
    EXPECT_FLOAT_EQ(scaleAtAdoption_, PGSManager::ADOPTION_TIME_SCALE);
    EXPECT_FLOAT_EQ(engine::Engine::Get().clock().timeScale(), 1);
    EXPECT_EQ(levels_->commonLevelNumber, CLOUD_LEVEL);
  }
  // A read that ended opens the uploads, early or late. One that never ends keeps them closed, or
  // the local files could overwrite a copy nobody has looked at.
  EXPECT_EQ(cloud_->IsUploadEnabled(), !c.never);
}

INSTANTIATE_TEST_SUITE_P(Reads, ReadTimingTest,
                         testing::Values(ReadTiming{"OverAtOneSecond", 1, false, 1.5, true, false},
                                         ReadTiming{"OverAtSixSeconds", 6, false, 5.5, false, true},
                                         ReadTiming{"NeverOver", 0, true, 5.5, false, false}),
                         [](const testing::TestParamInfo<ReadTiming>& info) { return std::string(info.param.name); });

TEST_F(CloudStartup, APlayerNotSignedInWhenLoadingEndsCausesNoWait) {
  client_.signIn.delaySeconds = 3;
  double loading = LoadingSeconds();
  // The sign-in takes 3 s and loading is done in under one, so the queue does not spend its 5 s on
  // a player who is not signed in yet.
  EXPECT_LT(loading, 1);
  EXPECT_FALSE(cloud_->IsCloudSaveAvailable());

  StartGameScene();
  // Long enough for the rest of the 3 s sign-in, the read and the adoption.
  RunSeconds(4);
  EXPECT_EQ(cloudSaveLoadedCount_, 1) << "the account's copy is further ahead and is adopted once it is read";
  EXPECT_EQ(levels_->commonLevelNumber, CLOUD_LEVEL);
}

TEST_F(CloudStartup, AFailedSignInKeepsEverythingLocal) {
  client_.signIn.fail = true;
  LoadingSeconds();
  StartGameScene();
  RunSeconds(2);
  EXPECT_FALSE(cloud_->IsCloudSaveAvailable());
  // Without a sign-in the bundle is not even asked for.
  EXPECT_EQ(client_.Count("open monolith.bin"), 0);
  EXPECT_EQ(levels_->commonLevelNumber, LOCAL_LEVEL);
}

TEST_F(CloudStartup, AFailedOpenLeavesTheFilesLocalAndUploadsNothing) {
  client_.open.fail = true;
  LoadingSeconds();
  StartGameScene();
  // Gives the upload loop something to send if it were open. There is no gems.bin at launch, so
  // the stored total is exactly 50.
  events_->Call(Events::Progression::AddGems(50));
  RunSeconds(2);
  EXPECT_FALSE(cloud_->IsCloudSaveAvailable());
  EXPECT_FALSE(cloud_->IsUploadEnabled());
  EXPECT_EQ(Uploads(), 0);
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "Could not find or open \"monolith.bin\""));
  EXPECT_EQ(StoredBytes("gems.bin"), IntImage(50)) << "the local file is written as ever";
}

TEST_F(CloudStartup, AReadEndingDuringLoadingLeavesTheLaterStepsLocal) {
  LaunchDevice();
  // Empty until the probe runs, so a probe that was skipped fails the first assertion instead of
  // passing as false.
  std::optional<bool> cloudAtLastStep;
  bool readOverAtLastStep = false;
  // Queued after LaunchDevice, so it stands behind the steps the managers queued. It captures
  // locals by reference and must run before this body ends, which RunUntilLoaded sees to.
  ResourceManager::instance->AddToLoadingQueue(
      [&] {
        cloudAtLastStep = GameSave::IsCloudSaveAvailable();
        readOverAtLastStep = cloud_->IsLoadAllOver();
      },
      "Probe", false);
  RunUntilLoaded();
  ASSERT_TRUE(cloudAtLastStep);
  EXPECT_TRUE(readOverAtLastStep);
  EXPECT_FALSE(*cloudAtLastStep);
  EXPECT_EQ(cloudSaveLoadedCount_, 1) << "the copy enters through the adoption at the end of loading";
}

TEST_F(CloudStartup, SignInAfterASignOutWithAFailedReadUploadsNothingQueuedMeanwhile) {
  LoadingSeconds();
  StartGameScene();
  RunSeconds(1);
  ASSERT_TRUE(cloud_->IsCloudSaveAvailable());
  // The launch has made its own uploads by now, so later checks compare with this state and not
  // with zero.
  int uploadsBefore = Uploads();
  Bytes cloudBefore = client_.snapshots["monolith.bin"].data;

  signIn_->SignOut();
  cloud_->DisableCloudSaveSave();
  events_->Call(Events::Progression::AddGems(70));
  RunSeconds(1);
  ASSERT_EQ(cloud_->saveQueue().size(), 1u) << "saved while signed out: queued, not uploaded";

  // The first read succeeded and this one fails, so the account's present content is unknown from
  // here on.
  client_.read.fail = true;
  signIn_->SignIn();
  RunFrames(2);
  cloud_->LoadAll(true);
  RunSeconds(1);
  ASSERT_TRUE(cloud_->IsLoadAllOver());
  // Must not reopen the uploads after the failed read. The gems queued while signed out would
  // otherwise overwrite an account copy that could not be compared.
  signIn_->ResetGameWithNewCloudSaves();
  RunSeconds(2);

  EXPECT_FALSE(cloud_->IsCloudSaveAvailable());
  EXPECT_FALSE(cloud_->IsUploadEnabled());
  EXPECT_EQ(Uploads(), uploadsBefore);
  EXPECT_EQ(client_.snapshots["monolith.bin"].data, cloudBefore);
}

}  // namespace
