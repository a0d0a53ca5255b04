/*
 * Pins the byte format of GameSave and its answers to bad input and wrong use. A WRITE save starts
 * its data with the version and appends each value; a READ save takes the version from the loaded
 * file and then hands out values from front to back, so reads must come in the order of the
 * writes. Values that cannot be read come back as the fallback passed to the call, with problems
 * going to the log. The last part covers file names, deletion and the recovery of an empty file
 * from its backup.
 */
#include <gtest/gtest.h>

#include "tests/kernel/save/SaveFixture.h"

using engine::LogLevel;

namespace {

class GameSaveTest : public SaveFixture {
 protected:
  GameSave LoadedSave(const std::string& name) {
    // For reading, -1 stands for "no version given"; the version comes from the file.
    GameSave save(GameSave::Type::READ, -1);
    save.Load(name);
    return save;
  }
};

// A whole file as the game writes it: version 2, an int, a long, a bool and a string.
const Bytes GOLDEN_FILE = {0x02, 0x00, 0x00, 0x00, 0x2A, 0x00, 0x00, 0x00, 0x00, 0x80, 0xEC, 0x01, 0x20,
                           0x14, 0xD7, 0x08, 0x01, 0x07, 'E',  'n',  'g',  'l',  'i',  's',  'h'};

// Numbers are little-endian and nothing separates the values: 4 bytes of version, 4 of int (0x2A
// is 42), 8 of long, 1 of bool, then a length of 7 and the letters of "English", 25 bytes in all.
// Existing save files depend on this layout.
TEST_F(GameSaveTest, WriteObjectProducesTheGoldenFile) {
  GameSave save(GameSave::Type::WRITE, 2);
  save.WriteInt(42);
  save.WriteLong(637'000'000'000'000'000);
  save.WriteBool(true);
  save.WriteString("English");
  EXPECT_EQ(save.data(), GOLDEN_FILE);
  EXPECT_TRUE(log_.entries().empty());
}

TEST_F(GameSaveTest, ReadObjectReadsTheGoldenFile) {
  PutFile("offers.bin", GOLDEN_FILE);
  GameSave save = LoadedSave("offers.bin");
  EXPECT_TRUE(save.CanRead());
  EXPECT_EQ(save.GetVersion(), 2);
  EXPECT_EQ(save.ReadInt(0), 42);
  EXPECT_EQ(save.ReadLong(0), 637'000'000'000'000'000);
  EXPECT_TRUE(save.ReadBool(false));
  EXPECT_EQ(save.ReadString(""), "English");
  EXPECT_TRUE(log_.entries().empty());
}

TEST_F(GameSaveTest, TruncatedFileGivesFallbacksForTheMissingValuesWithALoggedError) {
  // Ten bytes hold the version, the int and 2 of the 8 bytes of the long. The failed read uses up
  // those 2 bytes: had they been left, the 0x00 would be taken as the length of an empty string
  // instead of giving the fallback.
  PutFile("offers.bin", Bytes(GOLDEN_FILE.begin(), GOLDEN_FILE.begin() + 10));
  GameSave save = LoadedSave("offers.bin");
  EXPECT_EQ(save.ReadInt(0), 42);
  EXPECT_EQ(save.ReadLong(-5), -5);
  EXPECT_EQ(save.ReadString("fallback"), "fallback");
  EXPECT_EQ(log_.Texts(LogLevel::Error),
            (std::vector<std::string>{"Unable to read a long: 2 of 8 bytes left",
                                      "Unable to read a string: the data ends inside its length"}));
}

TEST_F(GameSaveTest, StringLengthBeyondTheDataGivesTheFallback) {
  // The length is stored seven bits at a time, low bits first, with the high bit set while more
  // follow: 0xAC 0x02 is 44 + 2 * 128 = 300. It must be compared with the 3 bytes left before
  // anything is copied.
  PutFile("leaderboards.bin", {0x00, 0x00, 0x00, 0x00, 0xAC, 0x02, 'a', 'b', 'c'});
  GameSave save = LoadedSave("leaderboards.bin");
  EXPECT_EQ(save.ReadString("Player"), "Player");
  EXPECT_EQ(save.ReadInt(7), 7);
  EXPECT_TRUE(log_.Contains(LogLevel::Error, "Unable to read a string of 300 bytes: 3 bytes left"));
}

TEST_F(GameSaveTest, MissingFileGivesFallbacksAndOnlyTheLoadWarning) {
  GameSave save = LoadedSave("gems.bin");
  EXPECT_FALSE(save.CanRead());
  // A missing file reports version 0 just as a legacy file does, so CanRead is what tells them
  // apart.
  EXPECT_EQ(save.GetVersion(), 0);
  EXPECT_EQ(save.ReadInt(5), 5);
  EXPECT_EQ(log_.Texts(LogLevel::Warning),
            std::vector<std::string>{"Attempted to load nonexistent save file \"gems.bin\"."});
  // The load has already warned, so reads from a save with nothing loaded give their fallbacks
  // without an error for each value.
  EXPECT_TRUE(log_.Texts(LogLevel::Error).empty());
}

TEST_F(GameSaveTest, LegacyVersionIsReportedSoTheOwnerCanFillDefaults) {
  PutFile("challenges.bin", IntImage(9));
  GameSave save = LoadedSave("challenges.bin");
  EXPECT_EQ(save.GetVersion(), 0);
  EXPECT_EQ(save.ReadInt(0), 9);
}

TEST_F(GameSaveTest, NegativeWriteVersionIsLoggedAndWrittenAllTheSame) {
  GameSave save(GameSave::Type::WRITE, -1);
  // The version is written by the constructor, and -1 as a 32-bit integer is four bytes of 0xFF.
  EXPECT_EQ(save.data(), (Bytes{0xFF, 0xFF, 0xFF, 0xFF}));
  EXPECT_TRUE(log_.Contains(LogLevel::Error, "You should provide a valid version number for a WRITE game save file"));
}

TEST_F(GameSaveTest, ReadVersionIsLogged) {
  // Even 0 counts as a given version, because 0 is a real version in files.
  GameSave save(GameSave::Type::READ, 0);
  EXPECT_TRUE(log_.Contains(LogLevel::Error, "You should not provide a version number for a READ game save file"));
}

TEST_F(GameSaveTest, ConstructionCreatesTheSaveFolder) {
  // The folder is removed first so that its return can only be due to the constructor, here even
  // for a save that just reads.
  std::filesystem::remove_all(GameSave::Folder());
  GameSave save(GameSave::Type::READ, -1);
  EXPECT_TRUE(std::filesystem::is_directory(dataDir_ / "Saves"));
}

TEST_F(GameSaveTest, WrongUsesWarnAndChangeNothing) {
  auto& manager = AddSaveManager();
  PutFile("score.bin", IntImage(3));

  GameSave reading = LoadedSave("score.bin");
  reading.WriteInt(99);
  reading.WriteString("x");
  reading.Save("score.bin");
  EXPECT_EQ(reading.data(), IntImage(3));
  EXPECT_TRUE(manager.saveQueue().IsEmpty());

  GameSave writing(GameSave::Type::WRITE, 0);
  writing.Load("score.bin");
  // Load was refused, so the 3 in the file must not show up; reading from a WRITE save gives the
  // fallback and adds no warning to the four below.
  EXPECT_EQ(writing.ReadInt(4), 4);
  EXPECT_EQ(writing.data(), (Bytes{0, 0, 0, 0}));

  EXPECT_EQ(log_.Texts(LogLevel::Warning),
            (std::vector<std::string>{"Game save not ready to write.", "Game save not ready to write.",
                                      "Save() called on READ game save.", "Load() called on WRITE game save."}));
}

TEST_F(GameSaveTest, NamesThatLeaveTheSaveFolderAreRefused) {
  auto& manager = AddSaveManager();
  // The file really exists, so the false from Exists below shows that the name was refused, not
  // that nothing was found.
  PutFile("../escape.bin", IntImage(1));
  GameSave save(GameSave::Type::WRITE, 0);
  save.Save("../escape.bin");
  EXPECT_FALSE(GameSave::Exists("../escape.bin"));
  EXPECT_FALSE(GameSave::Exists(""));
  EXPECT_TRUE(manager.saveQueue().IsEmpty());
  EXPECT_TRUE(log_.Contains(LogLevel::Error, "Invalid save file name \"../escape.bin\""));
}

TEST_F(GameSaveTest, DeleteRemovesTheLocalFileOnly) {
  PutFile("skins.bin", IntImage(1));
  PutFile("skins.bin1", IntImage(0));
  GameSave::Delete("skins.bin");
  // Deleting a file that does not exist is no error and logs nothing.
  GameSave::Delete("never-written.bin");
  EXPECT_FALSE(FileExists("skins.bin"));
  EXPECT_TRUE(FileExists("skins.bin1"));
  EXPECT_TRUE(log_.entries().empty());
}

// The empty-file rule: a 0-byte file is deleted and its backup, when complete, is read instead
// and written back as the file, so a quit before the next save loses nothing.
struct EmptyFileCase {
  const char* name;
  // No value means there is no backup file, while empty bytes mean a backup file of 0 bytes; the
  // two give different errors.
  std::optional<Bytes> backup;
  std::optional<int32_t> valueRead;  // empty: nothing loaded
  std::string error;
};

void PrintTo(const EmptyFileCase& c, std::ostream* os) { *os << c.name; }

// GameSaveTest already derives from the GoogleTest base class, so only the parameter interface is
// added; TestWithParam would bring in that base a second time.
class EmptyFileRule : public GameSaveTest, public ::testing::WithParamInterface<EmptyFileCase> {};

TEST_P(EmptyFileRule, FallsBackOnACompleteBackup) {
  PutFile("gems.bin", {});
  if (GetParam().backup) PutFile("gems.bin1", *GetParam().backup);

  GameSave save = LoadedSave("gems.bin");

  EXPECT_EQ(save.CanRead(), GetParam().valueRead.has_value());
  EXPECT_EQ(save.ReadInt(-1), GetParam().valueRead.value_or(-1));
  // The empty file is deleted in each case and is there again only when the backup was written
  // back in its place.
  EXPECT_EQ(FileExists("gems.bin"), GetParam().valueRead.has_value());
  EXPECT_EQ(log_.Texts(LogLevel::Error), std::vector<std::string>{GetParam().error});
  if (GetParam().backup) {
    // Recovery copies the backup and leaves it as it was, whether or not it could be used.
    EXPECT_EQ(FileBytes("gems.bin1"), *GetParam().backup);
  }
  if (GetParam().valueRead) {
    EXPECT_EQ(FileBytes("gems.bin"), *GetParam().backup);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EmptyFileRule,
    ::testing::Values(EmptyFileCase{"BackupUsed", SaveFixture::IntImage(250), 250,
                                    "File \"gems.bin\" was 0 bytes but a backup was used successfully"},
                      EmptyFileCase{"NoBackup", std::nullopt, std::nullopt,
                                    "File \"gems.bin\" is 0 bytes and no backup is available"},
                      EmptyFileCase{"EmptyBackup", Bytes{}, std::nullopt, "Backup for file \"gems.bin\" is 0 bytes"}));

}  // namespace
