// What a launch does with the account's bundle, for bundles of every kind against the local level:
// a copy further ahead is adopted, any other readable one is replaced by the local files, and an
// unreadable one changes nothing, here or in the account.
#include "kernel/save/SaveDataWriter.h"
#include "tests/services/cloudsave/CloudFixture.h"

namespace {

// ADOPTED expects the cloud values in memory and on disk, REPLACED_BY_LOCAL expects the local
// files in the account, and REFUSED expects the account's bytes unchanged with no upload.
enum class Outcome { ADOPTED, REPLACED_BY_LOCAL, REFUSED };

struct DecisionCase {
  const char* name;
  Bytes bundle;
  int32_t localLevel;
  Outcome outcome;
};
// GoogleTest finds this overload by argument-dependent lookup and prints the case name instead of
// the raw bytes of the struct.
void PrintTo(const DecisionCase& c, std::ostream* out) { *out << c.name; }

// The two gem counts differ, so the gem total shows which side won even where the levels are
// equal.
constexpr int32_t CLOUD_GEMS = 500;
constexpr int32_t LOCAL_GEMS = 30;

Bytes CloudBundle(Bytes progress) {
  return CloudFixture::Bundle(CloudFixture::Files(
      {{"progress.bin", std::move(progress)}, {"gems.bin", SaveFixture::IntImage(CLOUD_GEMS)}}));
}

// A bundle whose one entry is written by `entry` after a valid start declaring `count` files.
Bytes RawBundle(int32_t count, auto entry, const char* header = "MONOLITH") {
  SaveDataWriter writer;
  writer.WriteString(header);
  writer.WriteInt32(1);
  writer.WriteInt32(count);
  entry(writer);
  return writer.bytes();
}

// Drops `count` bytes from the end. `count` must not exceed the size, since the subtraction is
// unsigned.
Bytes Cut(Bytes bytes, size_t count) {
  bytes.resize(bytes.size() - count);
  return bytes;
}

class CloudDecision : public CloudFixture, public testing::WithParamInterface<DecisionCase> {};

TEST_P(CloudDecision, AtStartUp) {
  const DecisionCase& c = GetParam();
  // The local files and the account's bundle must both be in place before the launch, which
  // decides between them.
  PutFile("progress.bin", ProgressImage(c.localLevel));
  PutFile("gems.bin", IntImage(LOCAL_GEMS));
  PutCloudBundle(c.bundle);
  Bytes before = c.bundle;

  LaunchAndLoad();
  StartGameScene();
  // A second of frames after the scene start gives the upload loop time to run, so the upload
  // checks below see a settled state in each outcome.
  RunSeconds(1);

  switch (c.outcome) {
    case Outcome::ADOPTED:
      EXPECT_EQ(cloudSaveLoadedCount_, 1);
      EXPECT_EQ(levels_->commonLevelNumber, 12);
      EXPECT_EQ(gems_->gemCount, CLOUD_GEMS);
      EXPECT_EQ(StoredBytes("progress.bin"), ProgressImage(12)) << "the local files mirror the adopted copy";
      break;
    case Outcome::REPLACED_BY_LOCAL:
      EXPECT_EQ(cloudSaveLoadedCount_, 0);
      EXPECT_EQ(levels_->commonLevelNumber, c.localLevel);
      EXPECT_EQ(gems_->gemCount, LOCAL_GEMS);
      // One upload is enough here. What counts is that the bundle now unpacks to the local images,
      // gems included.
      ASSERT_GE(Uploads(), 1);
      EXPECT_EQ(*CloudFiles().Find("progress.bin"), ProgressImage(c.localLevel));
      EXPECT_EQ(*CloudFiles().Find("gems.bin"), IntImage(LOCAL_GEMS));
      break;
    case Outcome::REFUSED:
      EXPECT_FALSE(cloud_->IsCloudSaveAvailable());
      EXPECT_EQ(cloudSaveLoadedCount_, 0);
      EXPECT_EQ(gems_->gemCount, LOCAL_GEMS);
      EXPECT_EQ(Uploads(), 0);
      // Compared byte for byte with the copy taken before the launch, so a rewrite with equal
      // content but another layout would show as well.
      EXPECT_EQ(client_.snapshots["monolith.bin"].data, before);
      EXPECT_TRUE(LoggedErrorStartingWith("Refused the cloud bundle \"monolith.bin\": "));
      break;
  }
}

// Level 12 against 11 is adopted, while 12 against 12 is not further ahead and loses to the local
// files. A missing or short progress file still leaves the bundle readable, so it is replaced and
// not refused. The six bytes hold one whole int32 and half of the next, which is where
// ProgressImage puts the level.
INSTANTIATE_TEST_SUITE_P(
    Bundles, CloudDecision,
    testing::Values(
        DecisionCase{"Level12AgainstLocal11", CloudBundle(CloudFixture::ProgressImage(12)), 11, Outcome::ADOPTED},
        DecisionCase{"Level12AgainstLocal12", CloudBundle(CloudFixture::ProgressImage(12)), 12,
                     Outcome::REPLACED_BY_LOCAL},
        DecisionCase{"NoProgressFile",
                     CloudFixture::Bundle(CloudFixture::Files({{"gems.bin", SaveFixture::IntImage(CLOUD_GEMS)}})), 11,
                     Outcome::REPLACED_BY_LOCAL},
        DecisionCase{"EmptyBundle", {}, 11, Outcome::REPLACED_BY_LOCAL},
        DecisionCase{"SixByteProgressFile", CloudBundle({0, 0, 0, 0, 12, 0}), 11, Outcome::REPLACED_BY_LOCAL},
        DecisionCase{"WrongHeader",
                     RawBundle(0, [](SaveDataWriter&) {}, "MONOLITHS"), 11, Outcome::REFUSED},
        DecisionCase{"CutEntry", Cut(CloudBundle(CloudFixture::ProgressImage(12)), 2), 11, Outcome::REFUSED},
        DecisionCase{"NegativeLength",
                     RawBundle(1,
                               [](SaveDataWriter& w) {
                                 w.WriteString("progress.bin");
                                 w.WriteInt32(-16);
                               }),
                     11, Outcome::REFUSED},
        DecisionCase{"HugeCount", RawBundle(1 << 30, [](SaveDataWriter&) {}), 11, Outcome::REFUSED},
        DecisionCase{"NameLeavingTheFolder",
                     RawBundle(1,
                               [](SaveDataWriter& w) {
                                 // Length and data agree, four bytes declared and four written, so
                                 // the name is the one reason to refuse this entry.
                                 w.WriteString("../x");
                                 w.WriteInt32(4);
                                 w.WriteInt32(12);
                               }),
                     11, Outcome::REFUSED}),
    [](const testing::TestParamInfo<DecisionCase>& info) { return std::string(info.param.name); });

}  // namespace
