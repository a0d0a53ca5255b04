// The leaderboard's manager: "leaderboards.bin", the points of Events.Leaderboards.AddScore, the
// configuration it takes at its loading step, the flags and the console command.

#include <filesystem>
#include <fstream>
#include <limits>

#include "engine/data/ConfigAsset.h"
#include "kernel/console/DebugConsole.h"
#include "kernel/events/EventManager.h"
#include "kernel/events/MetagameEvents.h"
#include "kernel/loading/ResourceManager.h"
#include "kernel/random/QRandom.h"
#include "leaderboard/manager/LeaderboardsManager.h"
#include "leaderboard/names/LeaderboardsNameGenerator.h"
#include "tests/kernel/save/SaveFixture.h"
#include "ui/game/common/CommonUi.h"

namespace {

// Four zero bytes of version, a length byte of 3, the three letters, then the total as four bytes
// with the lowest first.
const Bytes FIRST_START = {0, 0, 0, 0, 3, 'Y', 'o', 'u', 0, 0, 0, 0};

class Leaderboards : public SaveFixture {
 protected:
  void SetUp() override {
    SaveFixture::SetUp();
    // Points at the shipped assets, two levels above the test data, so the manager loads the real
    // name pools and flags.
    engine::Paths::SetAssetDir(std::filesystem::path(TEST_DATA_DIR).parent_path().parent_path() / "assets/data");
  }

  // Brings the managers up in the order the tests rely on: a file put in place beforehand is read
  // during this call, and the loading step has run by the time it returns. Passing false leaves
  // CommonUi out, which takes away the source of the common configuration.
  void Start(bool withCommonUi = true) {
    kept_ = &engine::GameObject::Create("Managers");
    kept_->KeepOnSceneLoad();
    events_ = &kept_->AddComponent<EventManager>();
    kept_->AddComponent<ResourceManager>();
    saves_ = &kept_->AddComponent<Internal::GameSaveManager>();
    if (withCommonUi) kept_->AddComponent<CommonUi>();
    manager_ = &kept_->AddComponent<LeaderboardsManager>();
    RunFrames(1);
    ResourceManager::instance->ProcessLoadingQueue();
    // Loading is spread over frames, so this runs one at a time and gives up after 40 rather than
    // hanging when a step never finishes.
    for (int frame = 0; frame < 40 && !ResourceManager::instance->IsLoadingDone(); ++frame) RunFrames(1);
    ASSERT_TRUE(ResourceManager::instance->IsLoadingDone());
  }
  // Flushing first puts the latest name and total on disk; the old managers are then destroyed
  // before Start() creates new ones, so what the new manager reports can only come from the file.
  void Restart() {
    saves_->FlushNow();
    engine::GameObject::DestroyImmediate(kept_);
    Start();
  }
  Bytes Stored() {
    // Saves wait until they are flushed, so reading the file without this could return older
    // bytes.
    saves_->FlushNow();
    return FileBytes(LeaderboardsManager::SAVE_FILE_NAME);
  }
  void AddScore(int32_t score) { events_->Call(Events::Leaderboards::AddScore(score)); }
  bool LoggedError(std::string_view part) const {
    for (const std::string& text : log_.Texts(engine::LogLevel::Error))
      if (text.find(part) != std::string::npos) return true;
    return false;
  }

  engine::GameObject* kept_ = nullptr;
  EventManager* events_ = nullptr;
  Internal::GameSaveManager* saves_ = nullptr;
  LeaderboardsManager* manager_ = nullptr;
};

TEST_F(Leaderboards, AFirstStartWritesTheDefaultNameAndNoPoints) {
  Start();
  EXPECT_EQ(manager_->GetPlayerName(), "You");
  EXPECT_EQ(manager_->GetCurrentScore(), 0);
  EXPECT_EQ(Stored(), FIRST_START);
}

TEST_F(Leaderboards, PointsAndARenameSurviveARestart) {
  Start();
  AddScore(1500);
  AddScore(250);
  EXPECT_EQ(manager_->GetPreviousScore(), 1500);
  EXPECT_EQ(manager_->GetCurrentScore(), 1750);
  manager_->SetPlayerName("Rolling Ann");
  Restart();
  EXPECT_EQ(manager_->GetPlayerName(), "Rolling Ann");
  EXPECT_EQ(manager_->GetPreviousScore(), 1750) << "both totals are the saved one after loading";
  EXPECT_EQ(manager_->GetCurrentScore(), 1750);
}

TEST_F(Leaderboards, AnAdditionOfNothingStillWritesAndEqualsTheTotals) {
  Start();
  AddScore(40);
  saves_->FlushNow();
  // With the old file gone, the bytes compared below can only come from a write caused by adding
  // 0; otherwise the file from the first 40 points would pass the check by itself.
  std::filesystem::remove(GameSave::Folder() / LeaderboardsManager::SAVE_FILE_NAME);
  AddScore(0);
  EXPECT_EQ(manager_->GetPreviousScore(), 40);
  EXPECT_EQ(manager_->GetCurrentScore(), 40);
  EXPECT_EQ(Stored(), (Bytes{0, 0, 0, 0, 3, 'Y', 'o', 'u', 40, 0, 0, 0}));
}

TEST_F(Leaderboards, TotalsSaturateInsteadOfWrapping) {
  Start();
  AddScore(std::numeric_limits<int32_t>::max());
  AddScore(10);
  EXPECT_EQ(manager_->GetCurrentScore(), std::numeric_limits<int32_t>::max());
  // From the maximum, the first addition gives 2147483647 - 2147483648 = -1, which still fits;
  // only the second one goes below the range and has to stop at the minimum.
  AddScore(std::numeric_limits<int32_t>::min());
  AddScore(std::numeric_limits<int32_t>::min());
  EXPECT_EQ(manager_->GetCurrentScore(), std::numeric_limits<int32_t>::min());
}

// One damaged file with the name and total that the manager should still report after reading it.
struct DamagedCase {
  const char* label;
  Bytes bytes;
  std::string name;
  int32_t total;
};

class DamagedLeaderboardsFile : public Leaderboards, public testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedLeaderboardsFile, GivesWhatCouldBeReadAndWritesNothing) {
  const DamagedCase& c = GetParam();
  // The file has to be there before Start(), which is when the manager reads it.
  PutFile(LeaderboardsManager::SAVE_FILE_NAME, c.bytes);
  Start();
  EXPECT_EQ(manager_->GetPlayerName(), c.name);
  EXPECT_EQ(manager_->GetCurrentScore(), c.total);
  // Stored() flushes first, so a default or repaired save queued during loading would change the
  // bytes and be noticed here.
  EXPECT_EQ(Stored(), c.bytes) << "the file stays as it was until the next change";
}

// Reading stops at the first part that is incomplete, and what came before it is kept. In
// "name_cut" the length says 9 but two letters follow, so the name is empty; in "total_cut" the
// name "Jo" is whole but only two of the four bytes of the total are there, so the total is 0 and
// not 7. In "length_runs_on" the length itself never ends.
INSTANTIATE_TEST_SUITE_P(
    Files, DamagedLeaderboardsFile,
    testing::Values(DamagedCase{"empty", {}, "", 0}, DamagedCase{"version_only", {0, 0, 0, 0}, "", 0},
                    DamagedCase{"name_cut", {0, 0, 0, 0, 9, 'A', 'b'}, "", 0},
                    DamagedCase{"length_runs_on", {0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, "", 0},
                    DamagedCase{"total_cut", {0, 0, 0, 0, 2, 'J', 'o', 7, 0}, "Jo", 0},
                    DamagedCase{"whole", {0, 0, 0, 0, 2, 'J', 'o', 7, 0, 0, 0}, "Jo", 7}),
    [](const testing::TestParamInfo<DamagedCase>& info) { return std::string(info.param.label); });

TEST_F(Leaderboards, TheLoadingStepTakesTheCommonConfiguration) {
  Start();
  const CommonUiConfig& config = CommonUi::instance->Config();
  // Compared with the loaded configuration rather than with literals, so tuning the shipped values
  // does not break this test.
  EXPECT_EQ(manager_->startingRank, config.leaderboardsStartingRank);
  EXPECT_EQ(manager_->maxScore, config.leaderboardsMaxScore);
}

TEST_F(Leaderboards, WithoutCommonUiTheConstructionValuesStayAndItIsLogged) {
  Start(false);
  EXPECT_EQ(manager_->startingRank, 200000);
  EXPECT_EQ(manager_->maxScore, 1000000);
  EXPECT_TRUE(LoggedError("no CommonUi"));
}

TEST_F(Leaderboards, TheConsoleAddsPoints) {
  Start();
  DebugConsole::Execute("leaderboards.addscore 25");
  EXPECT_EQ(manager_->GetCurrentScore(), 25);
}

// With no points the walk starts at rank 174342. The first rival reports 174343 as its rank, yet
// its name and flag are both drawn with 174342 as the seed, so a seed taken from the reported rank
// would be off by one.
TEST_F(Leaderboards, EachRivalGetsTheNameAndFlagOfItsWalkRank) {
  Start();
  manager_->ResetIteration();
  EXPECT_EQ(manager_->GetPreviousRank(), 174342 - 3);
  EXPECT_EQ(manager_->GetCurrentRank(), 174342);
  manager_->Iterate();
  EXPECT_EQ(manager_->GetCurrentIterationRank(), 174343);
  EXPECT_EQ(manager_->GetCurrentIterationName(), LeaderboardsNameGenerator::Generate(174342));
  std::string flag = manager_->GetCurrentIterationFlag();
  ASSERT_TRUE(manager_->flagsConfig);
  // Repeats the weighted pick with the same seed; the result indexes flagsConfig->flags, so
  // flagWeights must stay in the same order as that list.
  int32_t pick = Utils::QRandom::Index(manager_->flagWeights, 174342);
  EXPECT_EQ(flag, manager_->flagsConfig->flags[static_cast<size_t>(pick)].sprite);
}

struct FlagsCase {
  const char* label;
  const char* json;
  // A part of the expected error text, searched for in the logged errors.
  const char* error;
};

class FlagsConfigFile : public Leaderboards, public testing::WithParamInterface<FlagsCase> {};

// Builds an asset folder with the real leaderboard files and a bad flags file, and switches to it
// before Start() so that loading meets the bad one. Names still come from the copied pools, which
// shows that refusing the flags leaves the rest of the walk working.
TEST_P(FlagsConfigFile, IsRefusedNamingFileAndKeyAndRivalsGoWithoutFlags) {
  std::filesystem::path dir = dataDir_ / "assets";
  std::filesystem::create_directories(dir / "config");
  std::filesystem::copy(std::filesystem::path(TEST_DATA_DIR).parent_path().parent_path() / "assets/data/leaderboard",
                        dir / "leaderboard");
  std::ofstream(dir / LeaderboardsFlagsConfig::ASSET_PATH) << GetParam().json;
  engine::Paths::SetAssetDir(dir);
  Start(false);
  EXPECT_FALSE(manager_->flagsConfig);
  EXPECT_TRUE(LoggedError("LeaderboardsFlagsConfig.json"));
  EXPECT_TRUE(LoggedError(GetParam().error));
  manager_->ResetIteration();
  manager_->Iterate();
  EXPECT_EQ(manager_->GetCurrentIterationFlag(), "");
  EXPECT_GE(manager_->GetCurrentIterationName().size(), 2u);
}

// A missing list is treated like an empty one. The weights are judged by their sum, so 1 and -2
// are refused for giving -1 even though one flag has a positive weight.
INSTANTIATE_TEST_SUITE_P(
    Files, FlagsConfigFile,
    testing::Values(FlagsCase{"empty_list", R"({"flags": []})", "flags: no flag listed"},
                    FlagsCase{"missing_list", R"({})", "flags: no flag listed"},
                    FlagsCase{"zero_weights", R"({"flags": [{"sprite": "a", "weight": 0}]})", "sum to more than 0"},
                    FlagsCase{"negative_sum",
                              R"({"flags": [{"sprite": "a", "weight": 1}, {"sprite": "b", "weight": -2}]})",
                              "sum to more than 0"}),
    [](const testing::TestParamInfo<FlagsCase>& info) { return std::string(info.param.label); });

}  // namespace
