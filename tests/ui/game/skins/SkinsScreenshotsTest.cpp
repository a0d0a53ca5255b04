// Plays the game headless from a prepared data folder (level 20, 1000 gems, a few skins won) into
// the skins screen (tests/data/replays/SkinsOpen.txt): the ball tab, a purchase, the chest room's
// page, the track tab and a skin worn there. Keeps a picture of each tab and of the chest room's
// page under the build folder ("menu-screenshots/") for a person to look at, and checks what the
// visit left in the save files.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Paths.h"
#include "kernel/save/GameSave.h"
#include "kernel/save/SaveDataWriter.h"
#include "tests/support/GameProcess.h"

namespace {

namespace fs = std::filesystem;

// Writes save files by hand, runs the game as a separate process on a replay, and reads the files
// back through GameSave. PACKS and IDS together describe the skins file that PrepareDataFolder
// writes, and ReadBack walks the same layout. Each Shot stops the same visit at a later frame, so
// the expected values follow it: 1000 gems and three balls, then 700 and four, then a new track
// worn.
struct PreparedSkin {
  const char* id;
  bool unlocked, selectedOnce;
};
struct PreparedPack {
  const char* id;
  const char* worn;
  std::vector<PreparedSkin> won;  // every other skin of the pack is locked
  int32_t skinCount;
};

// The shipped packs' first skins, in order.
const std::vector<PreparedPack> PACKS = {
    {"ball", "ocean", {{"default", true, true}, {"ruby", true, false}, {"ocean", true, true}}, 18},
    {"track", "default", {{"default", true, true}, {"checker", true, false}}, 18},
};
// Rows pair with PACKS by index, so both tables must keep the same order. An id not listed in its
// pack's won skins is written as locked.
const std::vector<std::vector<const char*>> IDS = {
    {"default", "ruby", "ocean", "lime-band", "saturn", "d20", "dodeca", "beach", "eight", "polka", "neon", "ghost",
     "lava", "planet", "dice", "crystal", "mine", "zebra"},
    {"default", "checker", "candy-stripes", "zebra-crossing", "planks", "ice", "neon-grid", "road", "polka",
     "honeycomb", "night-sky", "pond", "marble", "meadow", "desert", "steel", "rainbow", "brick"},
};

void Write(const fs::path& path, const SaveDataWriter& writer) {
  // The temporary stream closes at the end of the statement, so the file is complete when Write
  // returns.
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(writer.bytes().data()), static_cast<std::streamsize>(writer.bytes().size()));
}

void PrepareDataFolder(const fs::path& saves) {
  fs::create_directories(saves);
  // The length is passed because the data contains zero bytes, which would end a plain string at
  // once.
  std::ofstream(saves / "progress.bin", std::ios::binary).write("\0\0\0\0\x14\0\0\0\0\0\0\0\x01\0\0\0", 16);
  SaveDataWriter gems;
  gems.WriteInt32(0);
  gems.WriteInt32(1000);
  Write(saves / "gems.bin", gems);
  SaveDataWriter skins;
  skins.WriteInt32(100);
  skins.WriteInt32(static_cast<int32_t>(PACKS.size()));
  for (size_t p = 0; p < PACKS.size(); ++p) {
    // The order is the format: pack id, worn skin, skin count, then four values for each skin.
    // ReadBack depends on the same sequence.
    skins.WriteString(PACKS[p].id);
    skins.WriteString(PACKS[p].worn);
    skins.WriteInt32(static_cast<int32_t>(IDS[p].size()));
    for (const char* id : IDS[p]) {
      const PreparedSkin* won = nullptr;
      for (const PreparedSkin& skin : PACKS[p].won)
        if (std::string(skin.id) == id) won = &skin;
      skins.WriteString(id);
      // The file stores locked, the opposite of won.
      skins.WriteBool(!won);
      skins.WriteBool(won && won->selectedOnce);
      skins.WriteInt32(won ? 1 : 0);
    }
  }
  Write(saves / "skins.bin", skins);
}

struct Stored {
  // Stays distinct from an empty balance when no amount can be read.
  int32_t gems = -1;
  int32_t ballsUnlocked = 0;
  std::string trackWorn;
};

// GameSave loads by bare file name from the process-wide data folder, so that folder is switched
// for the reads and restored afterwards.
Stored ReadBack(const fs::path& dataDir) {
  Stored stored;
  fs::path previous = engine::Paths::DataDir();
  engine::Paths::SetDataDir(dataDir);
  GameSave gems(GameSave::Type::READ, -1);
  gems.Load("gems.bin");
  stored.gems = gems.ReadInt(-1);
  GameSave skins(GameSave::Type::READ, -1);
  skins.Load("skins.bin");
  // A missing count reads as 0, which skips the loop.
  for (int32_t pack = skins.ReadInt(0); pack > 0; --pack) {
    std::string id = skins.ReadString("");
    std::string worn = skins.ReadString("");
    if (id == "track") stored.trackWorn = worn;
    for (int32_t skin = skins.ReadInt(0); skin > 0; --skin) {
      // Unneeded values must still be read, or the next ones would come from the wrong place.
      skins.ReadString("");
      // Defaults to locked, so a truncated file cannot add to the unlocked balls.
      bool locked = skins.ReadBool(true);
      skins.ReadBool(false);
      skins.ReadInt(0);
      if (id == "ball" && !locked) ++stored.ballsUnlocked;
    }
  }
  engine::Paths::SetDataDir(previous);
  return stored;
}

struct Shot {
  const char* name;
  int frames;
  int32_t gems;  // 1000 before the purchase, 700 after it (the first page costs 300)
  // Three are prepared: default, ruby and ocean. The purchase adds a fourth.
  int32_t ballsUnlocked;
  const char* trackWorn;
};
// GoogleTest finds this by argument type and prints the name instead of the struct's raw bytes.
void PrintTo(const Shot& shot, std::ostream* out) { *out << shot.name; }

class SkinsScreenshots : public testing::TestWithParam<Shot> {};

TEST_P(SkinsScreenshots, AreWrittenAlongAVisit) {
  const Shot& shot = GetParam();
  fs::path out = fs::path(ASSET_DIR).parent_path() / "menu-screenshots";
  fs::create_directories(out);
  fs::path dataDir =
      fs::temp_directory_path() / ("tumbleball-skins-" + std::string(shot.name) + "-" + std::to_string(getpid()));
  // A process id can be reused, so a folder left by an earlier run must not leak into this one.
  fs::remove_all(dataDir);
  PrepareDataFolder(dataDir / "Saves");

  fs::path picture = out / ("Skins" + std::string(shot.name) + ".png");
  // Removed first, so the existence check below proves that this run wrote the picture.
  fs::remove(picture);
  std::vector<std::string> args = {testing_support::GameExecutable().string(), "--headless", "--frames",
                                   std::to_string(shot.frames), "--data-dir", dataDir.string(), "--seed", "5",
                                   "--clock", testing_support::REPLAY_CLOCK,
                                   "--screenshot", picture.string(), "--replay",
                                   testing_support::ReplayFile("SkinsOpen.txt").string()};
  EXPECT_EQ(testing_support::RunGame(args), 0);
  Stored stored = ReadBack(dataDir);
  // Deleted before the ASSERT, which would leave the test early and keep the folder behind.
  fs::remove_all(dataDir);
  EXPECT_EQ(stored.gems, shot.gems);
  EXPECT_EQ(stored.ballsUnlocked, shot.ballsUnlocked);
  EXPECT_EQ(stored.trackWorn, shot.trackWorn);
  ASSERT_TRUE(fs::exists(picture));
  EXPECT_GT(fs::file_size(picture), 1000u);
}

// The names also form the picture files, such as SkinsBallTab.png, and must suit GoogleTest's test
// names.
INSTANTIATE_TEST_SUITE_P(Visit, SkinsScreenshots,
                         testing::Values(Shot{"BallTab", 200, 1000, 3, "default"},
                                         Shot{"ChestRoomPage", 420, 700, 4, "default"},
                                         Shot{"TrackTab", 560, 700, 4, "checker"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
