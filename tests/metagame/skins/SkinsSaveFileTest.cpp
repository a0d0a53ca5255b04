// "skins.bin" byte for byte, the load cases with the take-over of the old per-pack files, and
// damaged files.
#include <chrono>
#include <functional>
#include <optional>

#include "metagame/skins/SkinsManager.h"
#include "tests/metagame/skins/SkinsFixture.h"

namespace {

// A string is stored as its length followed by its characters without a terminator, so "red" takes
// 4 bytes. The length stays one byte because of the limit noted below.
Bytes Str(const std::string& text) {
  Bytes bytes;
  bytes.push_back(static_cast<uint8_t>(text.size()));  // every id here is shorter than 128 bytes
  for (char c : text) bytes.push_back(static_cast<uint8_t>(c));
  return bytes;
}
// Integers are four bytes, lowest first: 100 becomes 64 00 00 00 in hexadecimal. Going through the
// unsigned type keeps the shifts plain for negative values, so -7 becomes F9 FF FF FF.
Bytes Int(int32_t value) {
  auto u = static_cast<uint32_t>(value);
  return {static_cast<uint8_t>(u), static_cast<uint8_t>(u >> 8), static_cast<uint8_t>(u >> 16),
          static_cast<uint8_t>(u >> 24)};
}
Bytes Concat(std::initializer_list<Bytes> parts) {
  Bytes all;
  for (const Bytes& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}
// One skin record: id, locked, selectedOnce, then the challenge progress. "red" takes 4 + 2 + 4 =
// 10 bytes. The fields have no tags, so their order is the format.
Bytes Skin(const std::string& id, bool locked, bool selectedOnce, int32_t progress) {
  return Concat({Str(id), {static_cast<uint8_t>(locked), static_cast<uint8_t>(selectedOnce)}, Int(progress)});
}

// A shorter configuration than the fixture's default, which keeps the expected bytes short enough
// to write out in full.
SkinsConfig TwoAndOne() {
  SkinsConfig config;
  config.skinPacks.push_back(SkinsFixture::Pack("ball", {"default", "red"}, "skins-ball.bin"));
  config.skinPacks.push_back(SkinsFixture::Pack("track", {"default"}, "skins-track.bin"));
  return config;
}

class SkinsSaveFileTest : public SkinsFixture {};

TEST_F(SkinsSaveFileTest, TheFirstRunWritesTheDefaultsByteForByte) {
  Start(TwoAndOne());

  // After the leading 100 and the pack count, each pack gives its id, its current skin, its number
  // of skins and then the records in configuration order. Here that is 8 bytes of header, 41 for
  // ball and 32 for track, 81 in all.
  EXPECT_EQ(SkinsFile(), Concat({Int(100), Int(2),                                          //
                                 Str("ball"), Str("default"), Int(2),                       //
                                 Skin("default", false, true, 0), Skin("red", true, false, 0),  //
                                 Str("track"), Str("default"), Int(1),                      //
                                 Skin("default", false, true, 0)}));
  EXPECT_EQ(Writes(), 1);
}

TEST_F(SkinsSaveFileTest, TheFileHoldsTheCurrentSkinAndTheChallengeProgress) {
  SkinsManager& skins = Start(TwoAndOne());
  skins.FindChallenge("ball", "red")->SetProgress(1);
  skins.SetCurrentSkin("ball", "red");

  // Compared with a first run, ball's current id and the three values of red differ: unlocked,
  // selected, progress 1. Winning alone would leave selectedOnce false; equipping sets it.
  EXPECT_EQ(SkinsFile(), Concat({Int(100), Int(2),                                         //
                                 Str("ball"), Str("red"), Int(2),                          //
                                 Skin("default", false, true, 0), Skin("red", false, true, 1),  //
                                 Str("track"), Str("default"), Int(1),                     //
                                 Skin("default", false, true, 0)}));
}

TEST_F(SkinsSaveFileTest, WhatIsWrittenIsReadBackWhole) {
  SkinsManager& first = Start();
  first.FindChallenge("ball", "blue")->SetProgress(1);
  first.SetCurrentSkin("ball", "blue");
  first.FindChallenge("track", "grass")->SetProgress(1);
  Bytes written = SkinsFile();
  // The first manager goes before the second is made, so what the second knows can come only from
  // the file.
  engine::GameObject::DestroyImmediate(&first.gameObject());

  SkinsManager& second = Create();
  second.Init();

  EXPECT_EQ(second.GetCurrentSkin("ball")->id, "blue");
  EXPECT_FALSE(second.FindSkin("track", "grass")->locked);
  // A skin won but not yet worn must still be new after a restart, or its badge would be lost.
  EXPECT_FALSE(second.FindSkin("track", "grass")->selectedOnce);
  EXPECT_TRUE(second.FindChallenge("track", "grass")->IsFinished());
  second.Save();
  // Writing again what was read gives the same bytes, so no field is dropped or altered on the way
  // through.
  EXPECT_EQ(SkinsFile(), written);
}

// One case of loading with old and new files present.
struct LoadCase {
  std::string name;
  std::optional<Bytes> legacyBall;
  std::optional<Bytes> skinsBin;
  std::string ballCurrent;
  std::vector<bool> ballLocked;        // default, red, blue
  std::vector<bool> ballSelectedOnce;
  std::vector<std::string> unlockEvents;
  int writes;                          // of "skins.bin" by the load
  bool legacyKept;
  std::optional<std::string> message;  // logged
};
void PrintTo(const LoadCase& c, std::ostream* os) { *os << c.name; }

class SkinsLoadTest : public SkinsFixture, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(SkinsLoadTest, LoadsAndTakesOverAsExpected) {
  const LoadCase& c = GetParam();
  // Both files have to be in place before Start, which does the loading.
  if (c.legacyBall) cloud_->saves["skins-ball.bin"] = *c.legacyBall;
  if (c.skinsBin) cloud_->saves["skins.bin"] = *c.skinsBin;

  SkinsManager& skins = Start();

  EXPECT_EQ(skins.GetCurrentSkin("ball")->id, c.ballCurrent);
  std::vector<bool> locked, selected;
  for (int32_t i = 0; i < 3; ++i) {
    locked.push_back(skins.GetSkin("ball", i)->locked);
    selected.push_back(skins.GetSkin("ball", i)->selectedOnce);
  }
  EXPECT_EQ(locked, c.ballLocked);
  EXPECT_EQ(selected, c.ballSelectedOnce);
  EXPECT_EQ(events_->unlocked, c.unlockEvents);
  EXPECT_EQ(Writes(), c.writes);
  // Also holds for the cases without an old file: legacyKept is false there and nothing may create
  // one.
  EXPECT_EQ(cloud_->Exists("skins-ball.bin"), c.legacyKept);
  // Holds for each case, because a load that finds no "skins.bin" writes one.
  EXPECT_TRUE(cloud_->Exists("skins.bin"));
  std::vector<std::string> messages = log_.Texts(engine::LogLevel::Message);
  size_t legacyLines = 0;
  for (const std::string& text : messages)
    if (text.starts_with("Legacy skin save file found")) {
      ++legacyLines;
      EXPECT_EQ(text, c.message.value_or(""));
    }
  // The loop checks the text of the lines it finds, and this count catches a line that is missing
  // or logged twice.
  EXPECT_EQ(legacyLines, c.message ? 1u : 0u);
}

using Records = std::vector<SkinsFixture::SkinRecord>;
// Blue is left out on purpose: a skin that a file does not list keeps its configured state, locked
// for blue.
const Records ALL_WORN = {{"default", false, true, 0}, {"red", false, true, 0}};

// The old file is read first and the new one over it, so with both present red is locked again. An
// old file numbered 100 is ignored and stays, and the defaults are written. The red of the unknown
// pack "hat" does not unlock ball's red. A record that is locked with its challenge done is
// unlocked by the load: red loses its selectedOnce, raises one event and causes one write.
INSTANTIATE_TEST_SUITE_P(
    Cases, SkinsLoadTest,
    ::testing::Values(
        LoadCase{"OldFileAlone", SkinsFixture::LegacyImage(99, "red", ALL_WORN), std::nullopt, "red",
                 {false, false, true}, {true, true, false}, {}, 1, false,
                 "Legacy skin save file found. Version: 99"},
        LoadCase{"OldAndNewFile", SkinsFixture::LegacyImage(12, "red", ALL_WORN),
                 SkinsFixture::SkinsImage({{"ball", "default", {{"red", true, false, 0}}}}), "default",
                 {false, true, true}, {true, false, false}, {}, 1, false,
                 "Legacy skin save file found. Version: 12"},
        LoadCase{"OldFileOfTheNewVersionIsLeftAlone", SkinsFixture::LegacyImage(100, "red", ALL_WORN),
                 std::nullopt, "default", {false, true, true}, {true, false, false}, {}, 1, true, std::nullopt},
        LoadCase{"UnknownPackIsSkipped", std::nullopt,
                 SkinsFixture::SkinsImage({{"hat", "red", {{"red", false, true, 1}}},
                                           {"ball", "blue", {{"blue", false, true, 1}}}}),
                 "blue", {false, true, false}, {true, false, true}, {}, 0, false, std::nullopt},
        LoadCase{"UnknownCurrentIdWearsTheFirstSkin", std::nullopt,
                 SkinsFixture::SkinsImage({{"ball", "gone", {{"red", false, true, 1}}}}), "default",
                 {false, false, true}, {true, true, false}, {}, 0, false, std::nullopt},
        LoadCase{"LockedWithProgressOneIsUnlockedOnceAndWrittenOnce", std::nullopt,
                 SkinsFixture::SkinsImage({{"ball", "default", {{"red", true, true, 1}, {"blue", true, false, 0}}}}),
                 "default", {false, false, true}, {true, false, false}, {"red"}, 1, false, std::nullopt}),
    [](const ::testing::TestParamInfo<LoadCase>& info) { return info.param.name; });

// The old file goes only once "skins.bin" on the disk holds what it held, even when "skins.bin"
// existed and the take-over unlocked nothing.
TEST_F(SkinsSaveFileTest, AnOldLocalFileIsDeletedOnlyOnceItsContentIsOnTheDisk) {
  // Without the cloud the manager works on local files, which is the case checked here.
  cloud_->available = false;
  PutFile("skins-track.bin", LegacyImage(3, "grass", {{"grass", false, false, 1}}));
  // This file does not mention track, so grass exists only in the old file until "skins.bin" is
  // written again.
  PutFile("skins.bin", SkinsImage({{"ball", "default", {{"red", true, false, 0}}}}));

  SkinsManager& skins = Start();

  EXPECT_EQ(skins.GetCurrentSkin("track")->id, "grass");
  EXPECT_FALSE(FileExists("skins-track.bin"));
  engine::GameObject::DestroyImmediate(&skins.gameObject());
  // The old file is gone by now, so grass can be found only if the take-over reached "skins.bin".
  SkinsManager& again = Create();  // reads what is on the disk now
  again.Init();
  EXPECT_EQ(again.GetCurrentSkin("track")->id, "grass");
  EXPECT_FALSE(again.FindSkin("track", "grass")->locked);
}

// A damaged count must not spin through billions of reads: the records end with the bytes.
TEST_F(SkinsSaveFileTest, ADamagedCountStopsAtTheBytesLeftAndKeepsWhatWasRead) {
  // The header promises two packs and the first pack 2147483647 skins, but the bytes end after one
  // record.
  cloud_->saves["skins.bin"] = Concat({Int(100), Int(2), Str("ball"), Str("blue"), Int(2147483647),
                                       Skin("blue", false, true, 1)});
  // A negative count means no records, yet the current id stands before the count and is still
  // used: grass ends up worn.
  cloud_->saves["skins-track.bin"] = Concat({Int(5), Str("grass"), Int(-7)});
  // The same kind of damage in an old file. Its one whole record unlocks red, and "skins.bin",
  // which does not list red, leaves that alone.
  cloud_->saves["skins-ball.bin"] = Concat({Int(5), Str("red"), Int(1000000000), Skin("red", false, true, 0)});

  // A steady clock is not moved by changes of the system time, so the measured span is reliable.
  auto started = std::chrono::steady_clock::now();
  SkinsManager& skins = Start();
  auto elapsed = std::chrono::steady_clock::now() - started;

  EXPECT_LT(elapsed, std::chrono::seconds(5));
  EXPECT_EQ(skins.GetCurrentSkin("ball")->id, "blue");
  EXPECT_FALSE(skins.FindSkin("ball", "blue")->locked);
  EXPECT_FALSE(skins.FindSkin("ball", "red")->locked);  // from the old file, read first
  EXPECT_EQ(skins.GetCurrentSkin("track")->id, "grass");
  // Both loops report how far they got, the inner one over skins and the outer one over packs, so
  // a cut is logged at each level.
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "Save holds 1 of 2147483647 skin records; the rest is missing"));
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "Save holds 1 of 2 pack records; the rest is missing"));
}

TEST_F(SkinsSaveFileTest, ACutFileKeepsTheRecordsBeforeTheCut) {
  Bytes whole = SkinsImage({{"ball", "red", {{"red", false, true, 1}, {"blue", false, true, 1}}}});
  // The last record ends with one byte for selectedOnce and four for the progress, so dropping 5
  // bytes cuts blue right after its locked byte. Red lies wholly before the cut.
  cloud_->saves["skins.bin"] = Bytes(whole.begin(), whole.end() - 5);

  SkinsManager& skins = Start();

  EXPECT_EQ(skins.GetCurrentSkin("ball")->id, "red");
  EXPECT_FALSE(skins.FindSkin("ball", "red")->locked);
  // The cut record kept its id and locked byte; the values after the cut read as false and 0.
  EXPECT_FALSE(skins.FindSkin("ball", "blue")->locked);
  EXPECT_FALSE(skins.FindSkin("ball", "blue")->selectedOnce);
  EXPECT_FALSE(log_.Texts(engine::LogLevel::Error).empty());
}

// A cloud copy adopted later re-locks a skin it lists as locked; it can then be won again.
TEST_F(SkinsSaveFileTest, AnAdoptedCloudCopyCanLockASkinThatIsThenWonAgain) {
  SkinsManager& skins = Start();
  skins.FindChallenge("ball", "red")->SetProgress(1);
  cloud_->saves["skins.bin"] = SkinsImage({{"ball", "default", {{"red", true, false, 0}}}});
  // Drops the event of the first win, so the final check sees the second one alone.
  events_->unlocked.clear();

  // The manager loads again when this event is raised. Up to here the replaced copy has no effect
  // on the skins in memory.
  EventManager::instance->Call<Events::DataStorage::CloudSaveLoaded>();
  EXPECT_TRUE(skins.FindSkin("ball", "red")->locked);
  EXPECT_FALSE(skins.FindSkin("track", "default")->locked);  // not listed: kept

  // The load put the progress back to 0 and reopened the challenge. SetProgress(0) alone would not
  // do that, since a finished challenge stays finished, and red could then not be won a second
  // time.
  skins.FindChallenge("ball", "red")->SetProgress(1);
  EXPECT_FALSE(skins.FindSkin("ball", "red")->locked);
  EXPECT_EQ(events_->unlocked, std::vector<std::string>{"red"});
}

}  // namespace
