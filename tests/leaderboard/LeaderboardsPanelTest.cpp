// The win menu's leaderboard panel over the shipped layout and the real manager: rows placed
// around the player, the gain, the count-up and the scroll of a climb, the rename, and pictures
// of a climb under the build folder ("leaderboard-screenshots/") for a person to look at.

#include <algorithm>
#include <filesystem>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "engine/data/Prefab.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/Screenshot.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UiComponents.h"
#include "engine/ui/UiSystem.h"
#include "kernel/events/EventManager.h"
#include "kernel/events/MetagameEvents.h"
#include "kernel/loading/ResourceManager.h"
#include "leaderboard/manager/LeaderboardsManager.h"
#include "leaderboard/names/LeaderboardsNameGenerator.h"
#include "leaderboard/panel/Leaderboards.h"
#include "leaderboard/panel/FlagSprites.h"
#include "leaderboard/panel/LeaderboardsPanelComponents.h"
#include "tests/kernel/save/SaveFixture.h"
#include "tests/support/TestWindow.h"
#include "ui/framework/FrameworkComponents.h"
#include "ui/game/UiGameComponents.h"
#include "ui/game/common/CommonUi.h"

namespace {

// RunSeconds() converts seconds to frames with this, so the times in the tests hold only while one
// RunFrames() step lasts a sixtieth of a second.
constexpr int FRAMES_PER_SECOND = 60;

// Sets up the managers first and the panel second: by the time the prefab is instantiated, loading
// is over and the manager can answer for ranks and rivals. Tests then change the score, call
// Show() and let frames run, and read the result from the texts and positions of the rows rather
// than from the panel's own state.
class LeaderboardsPanel : public SaveFixture {
 protected:
  void SetUp() override {
    SaveFixture::SetUp();
    engine::Paths::SetAssetDir(std::filesystem::path(TEST_DATA_DIR).parent_path().parent_path() / "assets/data");
    engine::TweenManager::Install(engine());
    // The component types are registered before the prefab is instantiated, since the panel and
    // its rows are built from them.
    engine::RegisterRenderComponents();
    engine::RegisterUiComponents();
    RegisterUiFrameworkComponents();
    RegisterUiGameComponents();
    RegisterLeaderboardsPanelComponents();
    // A fixed size makes the row heights checked below independent of any real window.
    SetScreen(576, 1280);
    kept_ = &engine::GameObject::Create("Managers");
    kept_->KeepOnSceneLoad();
    events_ = &kept_->AddComponent<EventManager>();
    kept_->AddComponent<ResourceManager>();
    saves_ = &kept_->AddComponent<Internal::GameSaveManager>();
    kept_->AddComponent<CommonUi>();
    manager_ = &kept_->AddComponent<LeaderboardsManager>();
    RunFrames(1);
    ResourceManager::instance->ProcessLoadingQueue();
    for (int frame = 0; frame < 40 && !ResourceManager::instance->IsLoadingDone(); ++frame) RunFrames(1);

    engine::GameObject& canvas = engine::GameObject::Create("Canvas");
    canvas.AddComponent<engine::Canvas>();
    canvas.AddComponent<engine::CanvasScaler>();
    auto prefab = engine::Prefab::Load("prefabs/ui/Leaderboards.json");
    ASSERT_NE(prefab, nullptr);
    root_ = prefab->Instantiate(&canvas);
    root_->SetActive(true);
    // Lays the tree out once, so positions are valid before the first Show().
    engine::UiSystem::Get().UpdateLayout();
    panel_ = root_->GetComponent<Leaderboards>();
    ASSERT_NE(panel_, nullptr);
  }
  void SetScreen(int width, int height) {
    engine::UiSystem::Get().SetScreenSizeOverride(glm::vec2(static_cast<float>(width), static_cast<float>(height)));
  }

  void AddScore(int32_t score) { events_->Call(Events::Leaderboards::AddScore(score)); }
  // A frame with the interface laid out at its end, as drawing does in the game.
  void Frame() {
    RunFrames(1);
    engine::UiSystem::Get().UpdateLayout();
  }
  // Takes one frame itself, so times counted after it start one frame into the animation.
  void Show() {
    panel_->Init();
    Frame();
  }
  void RunSeconds(float seconds) {
    // Adding 0.5 rounds to the nearest frame; 0.6 s is 36 frames even if the float product falls
    // just short of 36.
    for (int frame = static_cast<int>(seconds * FRAMES_PER_SECOND + 0.5f); frame > 0; --frame) Frame();
  }

  struct Row {
    float height;
    std::string rank, score, name;
    float alpha;
  };
  // The rival rows from the lowest up, with what they show.
  std::vector<Row> Rivals() const {
    // A climb moves the container as well as reusing rows, so a row's height relative to the
    // player is its own position plus the container's. Sorting by it is needed because the order
    // of the children says nothing about where they stand.
    std::vector<Row> rows;
    for (const auto& child : panel_->rows()->gameObject().children()) {
      auto* rival = child->GetComponent<LeaderboardsElementRival>();
      rows.push_back({engine::RectTransform::Of(*child).anchoredPosition.y + panel_->rows()->anchoredPosition.y,
                      TextOf(*child, "Rank/Text"), TextOf(*child, "Score/Group/Text"), TextOf(*child, "Player/Name"),
                      child->GetComponent<engine::CanvasGroup>()->alpha});
      (void)rival;
    }
    std::sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.height < b.height; });
    return rows;
  }
  static std::string TextOf(const engine::GameObject& row, std::string_view path) {
    engine::GameObject* object = row.Find(path);
    auto* text = object ? object->GetComponent<engine::Text>() : nullptr;
    // Differs from an empty text, so a wrong path does not look like a row that shows nothing.
    return text ? text->text : "<none>";
  }
  std::string PlayerText(std::string_view path) const { return TextOf(panel_->player()->gameObject(), path); }
  float GainAlpha() const { return root_->Find("AddedScoreGroup")->GetComponent<engine::CanvasGroup>()->alpha; }
  // Drops the "#" and the commas, so "#174,342" gives 174342. The minus sign is kept because rows
  // above the first rank can carry negative numbers, and a text without digits gives 0.
  static int32_t RankOf(const std::string& text) {
    std::string digits;
    for (char c : text)
      if ((c >= '0' && c <= '9') || c == '-') digits += c;
    return digits.empty() ? 0 : std::stoi(digits);
  }
  // The rows in view below the player show the next ranks down and the rows above the next ranks
  // up, with no rank twice and none left out.
  void ExpectRanksRunThroughThePlayer() const {
    // Rows stand 45 apart, and 3.5 * 45 = 157.5; rows further down are out of view and may hold
    // ranks that do not continue the list, so they are skipped.
    constexpr float LIST_BOTTOM = -157.5f;  // the shipped list shows three rows and a half below the line
    int32_t player = RankOf(PlayerText("Rank/Text"));
    std::vector<Row> rows = Rivals();
    std::vector<int32_t> below, above;
    for (const Row& row : rows) {
      if (row.height < LIST_BOTTOM) continue;
      if (row.height < 0) below.push_back(RankOf(row.rank));
      else above.push_back(RankOf(row.rank));
    }
    // Both lists run from the lowest row up. For a player at rank 100 the rows below read 103,
    // 102, 101 and those above 99, 98 and so on.
    ASSERT_EQ(below.size(), 3u);
    for (size_t i = 0; i < below.size(); ++i) EXPECT_EQ(below[i], player + 3 - static_cast<int32_t>(i)) << "row " << i;
    for (size_t i = 0; i < above.size(); ++i) EXPECT_EQ(above[i], player - 1 - static_cast<int32_t>(i)) << "row above " << i;
  }

  engine::GameObject* kept_ = nullptr;
  EventManager* events_ = nullptr;
  Internal::GameSaveManager* saves_ = nullptr;
  LeaderboardsManager* manager_ = nullptr;
  engine::GameObject* root_ = nullptr;
  Leaderboards* panel_ = nullptr;
};

// The smallest int32_t is included because its positive value does not fit the type, so removing
// the sign by negation would fail on it alone.
TEST(LeaderboardsNumbers, AreGroupedByThreesWithCommas) {
  const std::map<int32_t, std::string> cases = {
      {0, "0"}, {7, "7"}, {999, "999"}, {1000, "1,000"}, {174341, "174,341"}, {1234567, "1,234,567"},
      {-1500, "-1,500"}, {std::numeric_limits<int32_t>::max(), "2,147,483,647"},
      {std::numeric_limits<int32_t>::min(), "-2,147,483,648"}};
  for (const auto& [number, text] : cases) EXPECT_EQ(LeaderboardsElementBase::FormatNumber(number), text);
}

TEST_F(LeaderboardsPanel, WithoutAGainNothingMovesAndRowsStandAroundThePlayer) {
  Show();
  RunSeconds(5);
  EXPECT_EQ(GainAlpha(), 0);
  EXPECT_EQ(panel_->rows()->anchoredPosition, glm::vec2(0));
  // The panel shows ranks counted from 1 while the manager counts from 0, hence the added 1.
  EXPECT_EQ(PlayerText("Rank/Text"), "#" + LeaderboardsElementBase::FormatNumber(manager_->GetPreviousRank() + 1));
  EXPECT_EQ(PlayerText("Score/Group/Text"), "0");
  EXPECT_EQ(panel_->player()->transform().localScale(), glm::vec3(1));
  std::vector<Row> rows = Rivals();
  ASSERT_GE(rows.size(), 5u);
  // Height 0 is the player's own place, so the heights jump from -45 to 45 with no rival between
  // them.
  EXPECT_EQ(rows[0].height, -135);
  EXPECT_EQ(rows[1].height, -90);
  EXPECT_EQ(rows[2].height, -45);
  EXPECT_EQ(rows[3].height, 45);
  for (const Row& row : rows) {
    EXPECT_NE(row.name, "") << "every rival has a generated name";
    EXPECT_EQ(row.alpha, 1);
  }
  ExpectRanksRunThroughThePlayer();
}

TEST_F(LeaderboardsPanel, AClimbShowsTheGainCountsUpAndScrollsEveryPassingRivalBelow) {
  engine().clock().SetTimeScale(0);  // the game stands still behind the win menu; the panel does not
  AddScore(200);
  Show();
  // Lets the showing of the first 200 points finish, so the second one starts from a settled panel
  // and its gain is 1500 while the total becomes 1,700.
  RunSeconds(5);
  AddScore(1500);
  Show();
  int32_t climb = manager_->GetPreviousRank() - manager_->GetCurrentRank();
  // Three rivals stand in view below the player, so a climb of more than three means that every
  // one of them at the end is a rival that was passed on the way.
  ASSERT_GT(climb, 3) << "1,500 points climb past more rivals than stand below the player";
  RunSeconds(0.6f);
  EXPECT_EQ(GainAlpha(), 1);
  EXPECT_EQ(TextOf(*root_, "AddedScoreGroup/Score"), "1500") << "plain digits, no sign, no separators";
  // Ends in the middle of the movement, while the row is still enlarged; the full duration run
  // afterwards carries it past the end, where the scale must be back at 1.
  RunSeconds(1 + Leaderboards::MOVEMENT_DURATION / 2);
  EXPECT_GT(panel_->player()->transform().localScale().x, 1.04f) << "the row swells while the rank counts";
  RunSeconds(Leaderboards::MOVEMENT_DURATION);
  // The list moves down by a fixed distance for each rank climbed. An exact comparison is used
  // because a leftover fraction would leave the rows off their places.
  EXPECT_EQ(panel_->rows()->anchoredPosition.y, -static_cast<float>(climb) * Leaderboards::MOVEMENT_PER_RANK);
  EXPECT_EQ(PlayerText("Score/Group/Text"), "1,700");
  EXPECT_EQ(PlayerText("Rank/Text"), "#" + LeaderboardsElementBase::FormatNumber(manager_->GetCurrentRank() + 1));
  EXPECT_NEAR(panel_->player()->transform().localScale().x, 1, 1e-4f);
  ExpectRanksRunThroughThePlayer();
}

// The steepest frames of a climb to #1 reuse each row many times over; whatever rival a row ends a
// frame with, it shows that rival's name and flag. A rival of points shows its walk rank, one more
// once it passed below the player.
TEST_F(LeaderboardsPanel, EveryRowShowsItsOwnRivalsNameAfterEachFrameOfAClimbToFirst) {
  // Enough points to reach the first place, which packs the whole climb into one movement
  // duration.
  AddScore(700000);
  Show();
  int checked = 0;
  // Checks after every single frame, because a row reused with an old name or flag could be
  // corrected again before the climb ends.
  for (int frame = 0; frame < static_cast<int>((1 + Leaderboards::MOVEMENT_DURATION) * FRAMES_PER_SECOND); ++frame) {
    Frame();
    for (const auto& child : panel_->rows()->gameObject().children()) {
      auto* rival = child->GetComponent<LeaderboardsElementRival>();
      // The rule that links the shown rank to the seed is for rivals with points, so rows showing
      // 0 are left out.
      if (TextOf(*child, "Score/Group/Text") == "0") continue;
      // Undoes the shift of a passed rival: one that shows 501 below the player was generated from
      // 500, while one still above showing 500 has the seed 500.
      int32_t seed = RankOf(TextOf(*child, "Rank/Text")) - (rival->HasPassedUnderPlayer() ? 1 : 0);
      ASSERT_EQ(TextOf(*child, "Player/Name"), LeaderboardsNameGenerator::Generate(seed)) << "frame " << frame;
      auto* flag = child->Find("Player/Flag")->GetComponent<engine::Image>();
      ASSERT_EQ(flag->sprite, FlagSprites::Find(manager_->RivalFlag(seed))) << "frame " << frame;
      ++checked;
    }
  }
  // Fails if the skip above left nothing to compare.
  EXPECT_GT(checked, 0);
  EXPECT_EQ(PlayerText("Rank/Text"), "#1");
}

// The second Show() comes two seconds into the first animation. If the first one kept running,
// both would move the list and it would end somewhere other than one climb away from its start.
TEST_F(LeaderboardsPanel, ASecondShowingDuringTheAnimationStartsOverInsteadOfMovingTwice) {
  AddScore(1500);
  Show();
  RunSeconds(2);
  Show();
  RunSeconds(1.2f + Leaderboards::MOVEMENT_DURATION);
  int32_t climb = manager_->GetPreviousRank() - manager_->GetCurrentRank();
  EXPECT_EQ(panel_->rows()->anchoredPosition.y, -static_cast<float>(climb) * Leaderboards::MOVEMENT_PER_RANK);
  ExpectRanksRunThroughThePlayer();
}

// With the player at #1 the rows above would have rank 0 and lower; they stay in the list but are
// fully transparent, so the test tells them apart by the sign of the rank they show.
TEST_F(LeaderboardsPanel, RanksAboveTheFirstAreHidden) {
  AddScore(std::numeric_limits<int32_t>::max());  // far above rank 1
  Show();
  RunSeconds(5);
  EXPECT_EQ(PlayerText("Rank/Text"), "#1");
  for (const Row& row : Rivals())
    EXPECT_EQ(row.alpha, RankOf(row.rank) > 0 ? 1.0f : 0.0f) << row.rank;
}

TEST_F(LeaderboardsPanel, ARenameInTheNameFieldIsSavedAtOnce) {
  Show();
  auto* field = panel_->player()->gameObject().Find("Player/NameField")->GetComponent<engine::InputField>();
  EXPECT_EQ(field->text(), "You");
  // Setting the text alone must reach the manager; the test sends no separate confirmation.
  field->SetText("Rolling Ann");
  EXPECT_EQ(manager_->GetPlayerName(), "Rolling Ann");
  saves_->FlushNow();
  // Reads the file with a separate GameSave, so the name is known to be on disk and not only in
  // the manager. The empty default makes a failed read differ from the expected name.
  GameSave load(GameSave::Type::READ, -1);
  load.Load(LeaderboardsManager::SAVE_FILE_NAME);
  EXPECT_EQ(load.ReadString(""), "Rolling Ann");
}

TEST_F(LeaderboardsPanel, WithoutAManagerTheShowingIsLoggedAndChangesNothing) {
  // Destroys the event and save managers together with the leaderboard manager, so events_, saves_
  // and manager_ must not be used after this line.
  engine::GameObject::DestroyImmediate(kept_);
  Show();
  // Keeps running after Init() to show that the later frames also cope without a manager.
  RunSeconds(2);
  bool logged = false;
  for (const std::string& text : log_.Texts(engine::LogLevel::Error))
    logged = logged || text.find("No leaderboard manager") != std::string::npos;
  EXPECT_TRUE(logged);
}

TEST_F(LeaderboardsPanel, PicturesOfAClimbAreWritten) {
  // Half of the fixture's usual 576 by 1280, so the proportions of the picture stay the same.
  constexpr int WIDTH = 288, HEIGHT = 640;
  engine::Window* window = testing_support::SharedTestWindow(WIDTH, HEIGHT);
  // Drawing needs a real window, so the test is skipped and not failed on a machine without one.
  if (!window) GTEST_SKIP() << "no GL";
  SetScreen(WIDTH, HEIGHT);
  std::filesystem::path out = std::filesystem::path(ASSET_DIR).parent_path() / "leaderboard-screenshots";
  std::filesystem::create_directories(out);
  AddScore(1500);
  Show();
  // Times count from the showing, and the loop runs only the difference to the moment before: 0.8
  // s, then 0.4 s, then 2.8 s.
  const std::pair<const char*, float> moments[] = {{"1-gain", 0.8f}, {"2-climbing", 1.2f}, {"3-climbed", 4}};
  float at = 0;
  for (const auto& [name, time] : moments) {
    RunSeconds(time - at);
    at = time;
    engine::ScreenImage image = engine::Screenshot::Capture(WIDTH, HEIGHT);
    std::filesystem::path picture = out / (std::string(name) + ".png");
    ASSERT_TRUE(engine::Screenshot::WritePng(image, picture.string()));
    // Only catches a file that is nearly empty; whether the picture looks right is left to the
    // person viewing it.
    EXPECT_GT(std::filesystem::file_size(picture), 1000u);
  }
}

}  // namespace
