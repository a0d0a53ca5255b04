// Two devices on one account: the game itself, run headless as child processes over two data
// folders and one cloud folder. A wins level 1 and quits; B then starts with A's files. A copy at
// the same level as the local progress is replaced by the local files.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include <gtest/gtest.h>

#include "engine/platform/SnapshotFile.h"
#include "kernel/save/SaveDataReader.h"
#include "services/cloudsave/MonolithBundle.h"

// POSIX leaves this declaration to the program. It is handed to posix_spawn so that the child gets
// this process's environment.
extern char** environ;

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

// The longer run gives the replay time to win its level. The shorter one is for starts without a
// replay, which only need to load and synchronize.
constexpr int WIN_REPLAY_FRAMES = 1800;
constexpr int SHORT_RUN_FRAMES = 300;

// A file that cannot be opened gives empty bytes, not an error.
Bytes ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The index counts 32-bit integers, not bytes, and the reader only goes forward, so the earlier
// ones are read and dropped. Index 1 reads two integers and returns the second; data that ends too
// soon gives -1.
int32_t IntAt(const Bytes& bytes, size_t index) {
  SaveDataReader reader(bytes);
  int32_t value = 0;
  for (size_t i = 0; i <= index; ++i) value = reader.ReadInt32().value_or(-1);
  return value;
}

class TwoDevices : public testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps simultaneous runs of the tests apart, and removing the folder first
    // clears what an earlier process with the same id may have left.
    root_ = fs::temp_directory_path() / ("tumbleball-two-devices-" + std::to_string(getpid()));
    fs::remove_all(root_);
  }
  void TearDown() override { fs::remove_all(root_); }

  // Runs the game on a device's data folder with the shared cloud folder; its exit status.
  int Play(const std::string& device, int frames, const std::string& replay = "") {
    fs::path game = fs::path(ASSET_DIR).parent_path() / "app" / "tumbleball";
    std::vector<std::string> args = {game.string(), "--headless", "--frames", std::to_string(frames),
                                     "--data-dir", (root_ / device).string(), "--cloud-dir", Cloud().string()};
    if (!replay.empty()) {
      args.push_back("--replay");
      args.push_back((fs::path(TEST_DATA_DIR) / "replays" / replay).string());
    }
    // posix_spawn takes a null-terminated array of mutable pointers. These point into the strings
    // of args, so args must be complete by now: a later push_back could move the strings and leave
    // the pointers dangling.
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
    int status = 0;
    // Waiting here makes the runs strictly sequential, so a device's files are final when Play
    // returns. A failed spawn, a failed wait and a death by signal all give -1, which a check for
    // 0 catches.
    if (waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  fs::path Cloud() const { return root_ / "cloud"; }
  Bytes SaveFile(const std::string& device, const std::string& name) const {
    return ReadAll(root_ / device / "Saves" / name);
  }
  // Every save file of a device, without backups.
  std::set<std::string> SaveFileNames(const std::string& device) const {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(root_ / device / "Saves")) names.insert(entry.path().filename());
    // A name counts as a backup only if the same name without its final 1 is present too:
    // gems.bin1 is dropped beside gems.bin, but kept if it stands alone.
    std::erase_if(names, [&](const std::string& name) { return name.ends_with('1') && names.count(name.substr(0, name.size() - 1)); });
    return names;
  }
  // The cloud file is snapshot metadata followed by the bundle, which starts at dataOffset. A
  // decoding failure is recorded as a test failure and gives an empty dictionary, so the caller
  // can go on.
  SaveDictionary CloudBundle() const {
    Bytes file = ReadAll(Cloud() / "monolith.bin");
    std::string error;
    auto snapshot = engine::SnapshotFile::DecodeMetadata(file, error);
    EXPECT_TRUE(snapshot) << error;
    if (!snapshot) return {};
    auto files = MonolithBundle::Unpack(std::span(file).subspan(snapshot->dataOffset), error);
    EXPECT_TRUE(files) << error;
    return files.value_or(SaveDictionary{});
  }

  fs::path root_;
};

TEST_F(TwoDevices, TheSecondDeviceStartsWithTheFilesOfTheFirst) {
  ASSERT_EQ(Play("A", WIN_REPLAY_FRAMES, "WinLevel1.txt"), 0);
  // The second integer of the progress file is the level: it is 2 once level 1 is won.
  ASSERT_EQ(IntAt(SaveFile("A", "progress.bin"), 1), 2);

  SaveDictionary bundle = CloudBundle();
  std::set<std::string> bundled;
  for (const auto& [name, bytes] : bundle.entries()) bundled.insert(name);
  EXPECT_EQ(bundled, SaveFileNames("A")) << "the bundle keeps every save file";

  ASSERT_EQ(Play("B", SHORT_RUN_FRAMES), 0);
  EXPECT_EQ(IntAt(SaveFile("B", "progress.bin"), 1), 2) << "B adopted A's level";
  EXPECT_EQ(SaveFile("B", "gems.bin"), SaveFile("A", "gems.bin"));
  EXPECT_EQ(SaveFile("B", "skins.bin"), SaveFile("A", "skins.bin"));
}

TEST_F(TwoDevices, EqualProgressKeepsTheLocalState) {
  ASSERT_EQ(Play("A", WIN_REPLAY_FRAMES, "WinLevel1.txt"), 0);
  // This first run brings B to A's level, so that the run after the edit meets equal progress on
  // both sides.
  ASSERT_EQ(Play("B", SHORT_RUN_FRAMES), 0);
  // Gems B earned while it was offline: B's progress equals the account's.
  Bytes gems = {0, 0, 0, 0, 0x39, 0x05, 0, 0};
  // The stream is a temporary, closed at the end of this statement, so the bytes are on disk
  // before the game starts again.
  std::ofstream(root_ / "B" / "Saves" / "gems.bin", std::ios::binary)
      .write(reinterpret_cast<const char*>(gems.data()), static_cast<std::streamsize>(gems.size()));

  ASSERT_EQ(Play("B", SHORT_RUN_FRAMES), 0);

  EXPECT_EQ(SaveFile("B", "gems.bin"), gems) << "the local state is kept";
  EXPECT_EQ(*CloudBundle().Find("gems.bin"), gems) << "and it replaces the account's copy";
  EXPECT_EQ(IntAt(SaveFile("B", "progress.bin"), 1), 2);
}

}  // namespace
