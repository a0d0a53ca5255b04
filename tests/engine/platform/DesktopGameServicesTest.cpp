// The desktop account: the player's name, scripted delays and failures, and snapshots kept as
// single files whose metadata and data come back as committed.
#include "engine/platform/DesktopGameServices.h"

#include "engine/platform/SnapshotFile.h"
#include "tests/engine/platform/ScratchFolder.h"
#include "tests/support/EngineFixture.h"

namespace {

// Gives each test its own account folder and a headless engine that steps a fixed virtual time per
// frame, so delays are measured in frames, not in real time.
class DesktopGameServicesTest : public ScratchFolder {
 protected:
  void SetUp() override {
    ScratchFolder::SetUp();
    engine::EngineOptions options;
    options.headless = true;
    options.virtualFrameTime = testing_support::FRAME_TIME;
    engine_ = std::make_unique<engine::Engine>(options);
    // Some tests provoke errors on purpose; log_ still captures them while stderr is quiet.
    engine::Log::SetStderrEnabled(false);
  }
  void TearDown() override {
    engine::Log::SetStderrEnabled(true);
    engine_.reset();
    ScratchFolder::TearDown();
  }
  // Frames until `done`, polling the account as the sign-in manager does; how many ran.
  int Until(engine::DesktopGameServices& account, const bool& done) {
    int frames = 0;
    // `done` is a reference, so a callback that sets it inside Poll ends the loop at the next
    // check. The cap of 600 frames turns an answer that never comes into a failed expectation
    // instead of a hang.
    for (; frames < 600 && !done; ++frames) {
      engine_->RunFrames(1);
      account.Poll();
    }
    return frames;
  }
  // False means either a refused sign-in or no answer within the frame cap, as `success` starts
  // out false.
  bool SignIn(engine::DesktopGameServices& account) {
    bool over = false, success = false;
    account.Authenticate([&](bool ok) {
      success = ok;
      over = true;
    });
    Until(account, over);
    return success;
  }

  std::unique_ptr<engine::Engine> engine_;
  engine::LogCapture log_;
};

TEST_F(DesktopGameServicesTest, SignsInAfterTheDelayWithTheAccountsName) {
  Put(Path("account.json"), R"({"name": "Ada"})");
  engine::DesktopGameServices account(Path(""));
  bool over = false;
  account.Authenticate([&](bool) { over = true; });
  int frames = Until(account, over);
  // The delay is in seconds and 60 frames make one; two frames of slack either way are allowed.
  EXPECT_NEAR(frames, engine::DesktopGameServices::DEFAULT_SIGN_IN_DELAY * 60, 2);
  EXPECT_TRUE(account.IsAuthenticated());
  EXPECT_EQ(account.UserName(), "Ada");
}

TEST_F(DesktopGameServicesTest, ServiceFileScriptsFailuresAndADamagedOneIsLogged) {
  Put(Path("service.json"), R"({"signIn": {"fail": true}})");
  {
    engine::DesktopGameServices account(Path(""));
    EXPECT_FALSE(SignIn(account));
    EXPECT_FALSE(account.IsAuthenticated());
  }
  // The JSON breaks off after the colon, so it cannot be parsed. The new account reads it while
  // being constructed, which is why the error is looked for before any sign-in.
  Put(Path("service.json"), R"({"signIn": )");
  engine::DesktopGameServices account(Path(""));
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Error,
                            "Damaged service file " + Path("service.json").string() + ": the default delays are used"));
  EXPECT_TRUE(SignIn(account));
  EXPECT_EQ(account.UserName(), engine::DesktopGameServices::DEFAULT_USER_NAME);
}

TEST_F(DesktopGameServicesTest, ACommittedSnapshotOpensAndReadsBackAndADamagedOneIsRefused) {
  engine::DesktopGameServices account(Path(""));
  ASSERT_TRUE(SignIn(account));
  std::optional<engine::SnapshotHandle> handle;
  bool done = false;
  auto open = [&] {
    // Left true from the previous request, the flag would make Until return without polling once.
    done = false;
    account.Open("monolith.bin", engine::SnapshotSource::NETWORK_ONLY, [&](engine::SnapshotStatus, auto h) {
      handle = h;
      done = true;
    });
    Until(account, done);
  };
  open();
  ASSERT_TRUE(handle);
  EXPECT_EQ(handle->dataSize, 0u) << "an account without the snapshot opens an empty one";

  done = false;
  account.Commit(*handle, Bytes("bundle bytes"), {120000, "Saved at noon"}, [&](engine::SnapshotStatus) { done = true; });
  Until(account, done);
  // The first handle was taken while the snapshot was empty, so it is opened again to get the
  // committed metadata.
  open();
  ASSERT_TRUE(handle);
  EXPECT_EQ(handle->playedTimeMilliseconds, 120000);
  EXPECT_EQ(handle->description, "Saved at noon");
  std::vector<uint8_t> data;
  done = false;
  account.Read(*handle, [&](engine::SnapshotStatus, std::vector<uint8_t> bytes) {
    data = std::move(bytes);
    done = true;
  });
  Until(account, done);
  EXPECT_EQ(data, Bytes("bundle bytes"));

  // Overwrites the stored file under the same name. A missing file would not do here, since that
  // opens as an empty snapshot.
  Put(Path("monolith.bin"), "SNAPSHOT\xff\xff\xff\x7f{");
  open();
  // The handle still held the earlier snapshot before this open, so finding it empty shows that
  // the callback ran and passed nothing.
  EXPECT_FALSE(handle);
}

}  // namespace
