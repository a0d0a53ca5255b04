// The palette of each level, its painting and the fever blend.

#include <set>

#include "engine/tween/TweenManager.h"
#include "gameplay/palette/GamePaletteManager.h"
#include "gameplay/worlds/RoadMapManager.h"
#include "kernel/console/DebugConsole.h"
#include "kernel/events/GameEvents.h"
#include "tests/gameplay/LooksFixture.h"

namespace {

using gameplay::GamePalette;
using gameplay::GamePaletteConfig;
using gameplay::GamePaletteManager;

// Each of the five colours lights a different set of channels, so a colour painted in the wrong
// place shows up even within one palette.
GamePalette PaletteOf(float shade) {
  return {{shade, 0, 0, 1}, {0, shade, 0, 1}, {0, 0, shade, 1}, {shade, shade, 0, 1}, {0, shade, shade, 1}};
}

// Common palettes get the shades 0.1, 0.2, 0.3 and so on, which stay apart from bonus (0.7),
// challenge (0.8) and fever (0.9) for up to six palettes. The materials are new for each config,
// so no paint is left over from an earlier one.
GamePaletteConfig Palettes(int count, int32_t starting = 0) {
  GamePaletteConfig config;
  config.startingPaletteIndex = starting;
  for (int i = 0; i < count; ++i) config.palettes.push_back(PaletteOf(0.1f * (i + 1)));
  config.feverModePalette = PaletteOf(0.9f);
  config.bonusPalette = PaletteOf(0.7f);
  config.challengePalette = PaletteOf(0.8f);
  config.trackMaterial = std::make_shared<engine::Material>("Track");
  config.firstObjectMaterial = std::make_shared<engine::Material>("First");
  config.secondObjectMaterial = std::make_shared<engine::Material>("Second");
  return config;
}

class GamePalettes : public LooksFixture {
 protected:
  void SetUp() override {
    LooksFixture::SetUp();
    // The fever blends are tweens, so the tween manager has to be there for RunFrames to move
    // them.
    engine::TweenManager::Install(engine());
    CreatePaletteManager();
  }
  // Apart from SetUp so that a test can make the manager again behind another one: the order in
  // which managers are made decides whose Init listener runs last.
  void CreatePaletteManager() {
    palette_ = &engine::GameObject::Create("GamePaletteManager").AddComponent<GamePaletteManager>();
    RunFrames(1);
  }
  void Use(GamePaletteConfig config) {
    // The copy is taken before the move. Both configs point to the same materials, so what the
    // manager paints can be read through `config_`.
    config_ = config;
    palette_->SetConfig(std::move(config));
  }
  int32_t Index() const { return palette_->GetCurrentPaletteIndex(); }
  // The level ends and the next common level starts (no bonus level in between).
  void WinThenInit() {
    Win();
    StartGameScene();
    // Cleared before Init is raised, because Init is where the palette is chosen.
    levels_->bonusActivated = false;
    events_->Call<Events::Core::Init>();
  }
  // Leaves `bonusActivated` alone, unlike WinThenInit, so a failed bonus level starts again as a
  // bonus level.
  void FailThenInit() {
    Fail();
    Init();
  }
  // Blends end on the colour up to float rounding.
  static void ExpectNear(const glm::vec4& actual, const glm::vec4& expected) {
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(actual[i], expected[i], 1e-5f) << "channel " << i;
  }
  // The background and the interface are compared exactly, as fever does not blend the sky; the
  // three materials can be at the end of a blend and get a tolerance.
  void ExpectPainted(const GamePalette& palette) {
    EXPECT_EQ(backgroundCamera_->backgroundColour, palette.backgroundColor);
    ExpectNear(config_.trackMaterial->colour, palette.trackColor);
    ExpectNear(config_.firstObjectMaterial->colour, palette.firstObjectColor);
    ExpectNear(config_.secondObjectMaterial->colour, palette.secondObjectColor);
    EXPECT_EQ(widgetImage_->color, palette.uiColor);
  }

  GamePaletteManager* palette_ = nullptr;
  GamePaletteConfig config_;
};

TEST_F(GamePalettes, LevelOneShowsTheStartingPaletteAndTheMainCameraKeepsItsOwn) {
  Use(Palettes(3, 2));
  // Read before Init, so that the check at the end notices any paint on the main camera.
  glm::vec4 mainColour = mainCamera_->backgroundColour;
  Init();
  EXPECT_EQ(Index(), 2);
  ExpectPainted(config_.palettes[2]);
  EXPECT_EQ(mainCamera_->backgroundColour, mainColour);
}

class PaletteSequence : public GamePalettes, public testing::WithParamInterface<int> {};

// The parameter is the number of palettes. With three, missing one would take 40 wins in a row
// that only swap the other two, so the count of seen palettes at the end is a steady check.
TEST_P(PaletteSequence, EveryWinDrawsAnotherPaletteAndFailsKeepIt) {
  Use(Palettes(GetParam()));
  Init();
  std::set<int32_t> seen{Index()};
  for (int win = 0; win < 40; ++win) {
    int32_t before = Index();
    WinThenInit();
    EXPECT_NE(Index(), before) << "win " << win;
    ExpectPainted(config_.palettes[static_cast<size_t>(Index())]);
    int32_t drawn = Index();
    // A fail after each win must keep the palette that the win drew.
    FailThenInit();
    EXPECT_EQ(Index(), drawn);
    seen.insert(Index());
  }
  EXPECT_EQ(seen.size(), static_cast<size_t>(GetParam()));
}

// Two is the smallest list in which a win can change the palette, and three is the smallest that
// leaves a choice.
INSTANTIATE_TEST_SUITE_P(Palettes, PaletteSequence, testing::Values(2, 3));

TEST_F(GamePalettes, BonusLevelsShowTheBonusPaletteAndOnlyAWonOneChangesTheNext) {
  Use(Palettes(3));
  Init();
  int32_t common = Index();
  levels_->bonusActivated = true;
  Init();
  ExpectPainted(config_.bonusPalette);
  FailThenInit();  // still the bonus level, then back to common without a win
  levels_->bonusActivated = false;
  Init();
  // Neither showing the bonus palette nor failing its level may disturb the common index.
  EXPECT_EQ(Index(), common);
  ExpectPainted(config_.palettes[static_cast<size_t>(common)]);

  levels_->bonusActivated = true;
  Init();
  Win();
  levels_->bonusActivated = false;
  // Level 1 takes the starting palette, so the level number must move on for the win to show.
  levels_->commonLevelNumber = 2;
  Init();
  EXPECT_NE(Index(), common);
}

TEST_F(GamePalettes, AChallengeShowsTheChallengePalette) {
  Use(Palettes(2));
  challenges_->StartChallenge(6);
  RunRestart();
  ExpectPainted(config_.challengePalette);
}

// With one palette there is no other to draw, so a win has to settle for index 0 again.
TEST_F(GamePalettes, OnePaletteStaysAfterAWinAndNoneLeavesTheColours) {
  Use(Palettes(1));
  Init();
  WinThenInit();
  EXPECT_EQ(Index(), 0);
  ExpectPainted(config_.palettes[0]);

  Use(Palettes(0));
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "No game palettes: levels keep the colours they have"));
  // No palette here has this grey, so any painting by the Init below would show.
  backgroundCamera_->backgroundColour = glm::vec4(0.5f);
  WinThenInit();
  EXPECT_EQ(backgroundCamera_->backgroundColour, glm::vec4(0.5f));
}

TEST_F(GamePalettes, AStartingIndexOutsideTheListIsLoggedAndLevelOneTakesTheFirst) {
  // Two palettes allow the indices 0 and 1. The error is due as soon as the config is set, before
  // any level starts.
  Use(Palettes(2, 5));
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "Starting palette 5 is not one of the 2 palettes; level 1 takes palette 0"));
  Init();
  EXPECT_EQ(Index(), 0);
}

TEST_F(GamePalettes, FeverBlendsTrackAndObstaclesAndAFailBlendsThemBack) {
  Use(Palettes(2));
  Init();
  events_->Call<Events::Game::FeverActivated>();
  RunFrames(30);  // 0.5 s: past the 0.4 s blend
  ExpectNear(config_.firstObjectMaterial->colour, config_.feverModePalette.firstObjectColor);
  ExpectNear(config_.trackMaterial->colour, config_.feverModePalette.trackColor);
  EXPECT_EQ(backgroundCamera_->backgroundColour, config_.palettes[0].backgroundColor);  // the sky is fever's own
  Fail();
  RunFrames(30);
  ExpectNear(config_.secondObjectMaterial->colour, config_.palettes[0].secondObjectColor);
}

TEST_F(GamePalettes, InitDuringFeverRepaintsAtOnce) {
  Use(Palettes(2));
  Init();
  events_->Call<Events::Game::FeverActivated>();
  // 10 frames are about 0.17 s of the 0.4 s blend, so it is still running when Init comes.
  RunFrames(10);  // mid-blend
  Init();         // a restart in fever: no fever end is raised
  ExpectPainted(config_.palettes[0]);
  // Long enough for the blend to finish, had Init left it running.
  RunFrames(30);  // the killed blend goes no further
  ExpectPainted(config_.palettes[0]);
}

TEST_F(GamePalettes, ListenersAfterItReadTheNewSky) {
  Use(Palettes(3));
  Init();
  // Alpha 0 occurs in no palette, so a listener that is never called fails the check.
  glm::vec4 seen{0};
  // Fever mode stands after the palette in the scene, so its listener comes later.
  events_->AddListener<Events::Core::Init>(EventOwner::Plain(this, "fever"),
                                           [&] { seen = backgroundCamera_->backgroundColour; });
  WinThenInit();
  EXPECT_EQ(seen, config_.palettes[static_cast<size_t>(Index())].backgroundColor);
}

TEST_F(GamePalettes, TheInterfaceTakesThePalettesColourOverTheWorlds) {
  // The world manager's listener comes first, as a kept start-up manager's does.
  engine::GameObject::DestroyImmediate(&palette_->gameObject());
  auto& kept = engine::GameObject::Create("RoadMapManager");
  auto& worlds = kept.AddComponent<gameplay::RoadMapManager>();
  RunLoadingQueue();
  CreatePaletteManager();
  gameplay::RoadMapConfig config;
  config.worlds.resize(1);
  // Neither palette has this colour, so the check tells which manager painted the interface last.
  config.worlds[0].uiColor = {1, 0, 1, 1};
  worlds.SetConfig(config);
  Use(Palettes(2));
  Init();
  EXPECT_EQ(widgetImage_->color, config_.palettes[0].uiColor);
  EXPECT_EQ(mainCamera_->backgroundColour, config.worlds[0].backgroundColor);
}

TEST_F(GamePalettes, ThePaletteCommandShowsAListedPaletteOnly) {
  Use(Palettes(3));
  Init();
  DebugConsole::Execute("palette 2");
  EXPECT_EQ(Index(), 2);
  ExpectPainted(config_.palettes[2]);
  // Valid indices are 0 to 2; a refused command must leave index 2 in place.
  DebugConsole::Execute("palette 3");
  EXPECT_EQ(Index(), 2);
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "No palette 3: there are 3"));
}

}  // namespace
