// The start, win, bonus win, fail and settings menus, driven as a player would, on a slowed game.
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/window/Screen.h"
#include "kernel/app/App.h"
#include "kernel/console/DebugConsole.h"
#include "kernel/input/QJoystick.h"
#include "kernel/preferences/Preferences.h"
#include "tests/ui/game/MenuFixture.h"
#include "ui/game/inventory/InventoryEffectsManager.h"
#include "ui/game/menus/FailMenu.h"
#include "ui/game/menus/StartMenu.h"
#include "ui/game/menus/StartOverlay.h"

namespace {

class Menus : public MenuFixture {
 protected:
  // Reads the state through the hierarchy: a widget whose own flag is on still counts as inactive
  // while a parent is off. The path has to exist.
  bool Active(const std::string& path) { return Widget(path).activeInHierarchy(); }
  std::string TextOf(const std::string& path) { return Widget(path).GetComponent<engine::Text>()->text; }
  // Replaces the whole config object, so its other fields go back to their defaults. Tests that
  // look at the built buttons call this before Init, while CanShowBottomButtons sees the new list
  // at once.
  void UseBottomButtons(std::vector<BottomButtonData> buttons) {
    auto config = std::make_shared<CommonUiConfig>();
    config->startMenuBottomButtons = std::move(buttons);
    commonUi_->config = config;
  }
  // Told apart by its underscore from the fixture's Start(), which raises the run's start event.
  StartMenu& Start_() { return *Panel("StartMenu").GetComponent<StartMenu>(); }
  // Runs to each time of the table (seconds since the last Mark) and reads whether `path` is up.
  void Mark() { sinceMark_ = 0; }
  // Times are absolute, counted from the last Mark, and have to ascend: {0.85, 0.95} runs 85
  // frames of 10 ms, reads, then runs 10 more. A later call carries on from the last time read. An
  // Advance made directly by the test is not counted in sinceMark_, so mixing the two shifts the
  // table.
  std::vector<bool> Timeline(const std::string& path, std::initializer_list<double> times) {
    std::vector<bool> shown;
    for (double t : times) {
      Advance(t - sinceMark_, 0.01);
      sinceMark_ = t;
      shown.push_back(Active(path));
    }
    return shown;
  }
  double sinceMark_ = 0;
};

// ---- Start menu ----

TEST_F(Menus, TheBarShowsFromTheConfiguredLevelAndNeverWithAnEmptyList) {
  struct Case {
    int32_t level;
    bool entries;
    bool shown;
  };
  // Levels 2 and 3 hold the threshold from both sides. Level 5 is well past it, so there the empty
  // list alone can be what hides the bar.
  for (Case c : {Case{2, true, false}, Case{3, true, true}, Case{5, false, false}}) {
    levels_->commonLevelNumber = c.level;
    UseBottomButtons(c.entries ? std::vector<BottomButtonData>{{BottomButton::SKINS, 0}} : std::vector<BottomButtonData>{});
    EXPECT_EQ(Start_().CanShowBottomButtons(), c.shown) << "level " << c.level;
  }
}

TEST_F(Menus, WithoutBannerAdsTheBarSitsAtFifteenAndTheStripGoes) {
  auto config = std::make_shared<AppConfig>();
  config->bannerAds = false;
  App::SetCurrentConfig(config);
  levels_->commonLevelNumber = 3;
  UseBottomButtons({{BottomButton::SKINS, 0}});
  Init();
  // Gives the bar time to come to rest before its position is read.
  Advance(0.8);
  EXPECT_FLOAT_EQ(Start_().ShownBarY(), StartMenu::NO_BANNER_BAR_Y);
  EXPECT_FLOAT_EQ(Widget("StartMenu/ButtonsBar").GetComponent<engine::RectTransform>()->anchoredPosition.y, 15);
  EXPECT_FALSE(Active("StartMenu/BottomBar"));
  // The config is process-wide; left in place, it would take the banners away from the tests that
  // run after this one.
  App::SetCurrentConfig(nullptr);
}

TEST_F(Menus, LockedButtonsAreGrayAndSilentAndABadgeIsOneMarkerWhateverTheCount) {
  services_.roadMapDue = false;
  // Answers 5 for whichever badge is asked about, so the locked button's missing marker comes from
  // its lock and not from a count of zero.
  MenuServices::Get().badgeCount = [](MenuServices::Badge) { return 5; };
  levels_->commonLevelNumber = 4;
  // The second number is the level that unlocks the button. At level 4, an entry with 0 is open,
  // while the one with 12 is locked and says "Level 12".
  UseBottomButtons({{BottomButton::SKINS, 0}, {BottomButton::MISSIONS, 12}, {static_cast<BottomButton>(3), 0}});
  Init();
  Advance(0.5);
  engine::GameObject* skins = Start_().BottomButtonAt(0);
  engine::GameObject* missions = Start_().BottomButtonAt(1);
  ASSERT_TRUE(skins && missions);
  EXPECT_TRUE(skins->Find("Notifications/Marker")->activeSelf());
  EXPECT_FALSE(missions->Find("Notifications/Marker")->activeSelf()) << "locked: no badge";
  EXPECT_TRUE(missions->Find("Lock")->activeSelf());
  EXPECT_EQ(missions->Find("Lock/Text")->GetComponent<engine::Text>()->text, "Level 12");
  EXPECT_FALSE(missions->GetComponent<engine::Button>()->interactable);
  // Goes through the graphics under the button as well, since a lock that grayed the face alone
  // would leave the icon and texts in color.
  for (auto* graphic : missions->GetComponentsInChildren<engine::Graphic>(true))
    EXPECT_EQ(graphic->material, engine::UiMaterial::Grayscale);
  for (auto* graphic : skins->GetComponentsInChildren<engine::Graphic>(true))
    EXPECT_EQ(graphic->material, engine::UiMaterial::Default);
}

TEST_F(Menus, ABottomButtonWithoutATemplateIsRefusedAndTheOthersStay) {
  Start_().config.templates[static_cast<size_t>(BottomButton::ROULETTE)].clear();
  levels_->commonLevelNumber = 3;
  UseBottomButtons({{BottomButton::ROULETTE, 0}, {BottomButton::SKINS, 0}});
  Init();
  // Slots are numbered by the configured entry, not by what was built: the refused first entry
  // leaves a null at 0, the second stays at 1, and the bar holds a single child.
  EXPECT_EQ(Start_().BottomButtonAt(0), nullptr);
  EXPECT_NE(Start_().BottomButtonAt(1), nullptr);
  EXPECT_EQ(Widget("StartMenu/ButtonsBar").children().size(), 1u);
}

TEST_F(Menus, TwoQuickRatePressesOpenTheStoreOnce) {
  levels_->commonLevelNumber = 3;
  UseBottomButtons({{BottomButton::RATE, 0}});
  Init();
  SetTimeScale(0.5f);
  auto* rate = Start_().BottomButtonAt(0)->GetComponent<engine::Button>();
  rate->onClick.Invoke();
  // Real time: three frames between the presses, half as much in game time. The second press lands
  // on the same button before the store has had time to settle, and the count is read half a
  // second later so that a delayed opening would show too.
  Advance(0.05);
  rate->onClick.Invoke();
  Advance(0.5);
  EXPECT_EQ(services_.rateOpens, 1);
}

// ---- Win, bonus win and fail timelines, on the slowed game of a finished level ----

TEST_F(Menus, AWinShowsNextAtNineTenthsAndNextRestarts) {
  Init();
  Start();
  RaiseWin();
  // At this scale 0.95 s of real time is under 0.05 s of game time, so a button that shows up by
  // then has to be timed by the real clock. The same trick serves the other timelines below.
  SetTimeScale(0.05f);
  EXPECT_EQ(TextOf("WinMenu/Banner/Texts/Text"), "Level\nComplete");
  // The two readings bracket the 0.9 s mark: still off at 0.85, on at 0.95.
  EXPECT_EQ(Timeline("WinMenu/NextButton", {0.85, 0.95}), (std::vector<bool>{false, true}));
  EXPECT_EQ(services_.restarts, 0);
  Click("WinMenu/NextButton");
  // The restart is counted after one more frame, unlike the fail menu's decline button, which is
  // checked straight after its click.
  RunFrames(1);
  EXPECT_EQ(services_.restarts, 1);
}

TEST_F(Menus, TheConsoleShowsTheLeaderboardOnlyWhileTheWinMenuIsUp) {
  int filled = 0;
  MenuServices::Get().initLeaderboards = [&filled](engine::GameObject&) { ++filled; };
  Init();
  Start();
  // Sent during play, when the win menu is down: the command must neither fill the board nor show
  // it.
  DebugConsole::Execute("leaderboards.show");
  EXPECT_EQ(filled, 0);
  EXPECT_FALSE(Active("WinMenu/Leaderboards"));
  RaiseWin();
  Advance(0.5, 0.01);
  EXPECT_FALSE(Active("WinMenu/Leaderboards")) << "no win of the game shows it by itself";
  DebugConsole::Execute("leaderboards.show");
  // Exactly one fill also shows that the command refused earlier was not kept and run later.
  EXPECT_EQ(filled, 1);
  EXPECT_TRUE(Active("WinMenu/Leaderboards"));
}

TEST_F(Menus, AChallengeWonAgainRestartsAfterOnePointSevenSeconds) {
  challenges_->StartChallenge(0);
  // Both flags are set by hand after the challenge starts: finished now, and finished before this
  // start, which together make the win a repeat.
  challenges_->challenges[0]->SetFinished(true);
  challenges_->wasChallengeFinishedBeforeStart = true;
  Init();
  Start();
  RaiseWin();
  SetTimeScale(0.05f);
  EXPECT_EQ(TextOf("WinMenu/Banner/Texts/Text"), "Challenge\nComplete");
  Advance(1.6, 0.01);
  EXPECT_EQ(services_.restarts, 0);
  // Brings the total to 1.75 s. With nothing at 1.6 s, the restart falls between the two, and it
  // comes without a press, since the Next button never shows.
  Advance(0.15, 0.01);
  EXPECT_EQ(services_.restarts, 1);
  EXPECT_FALSE(Active("WinMenu/NextButton"));
}

TEST_F(Menus, TheBonusWinMenuPaysNineTimesTheGemsAfterItsVideo) {
  levels_->bonusActivated = true;
  Init();
  Start();
  // The level's own counter and the event are set to the same 7, so the menu's text and the payout
  // below can both be worked out from one number.
  gems_->currentLevelGemsCollected = 7;
  events_->Call(Events::Progression::AddGems(7));
  RaiseWin();
  SetTimeScale(0.05f);
  Mark();
  // These tables share one clock that starts at the win: the second call runs on from 0.55 to 1.35
  // s instead of starting over. The banner comes near 0.5 s, the collected gems near 1.4, the
  // claim near 1.9 and the way out near 4.9.
  EXPECT_EQ(Timeline("BonusWinMenu/Banner", {0.45, 0.55}), (std::vector<bool>{false, true}));
  EXPECT_EQ(Timeline("BonusWinMenu/CollectedGroup", {1.35, 1.45}), (std::vector<bool>{false, true}));
  EXPECT_EQ(Timeline("BonusWinMenu/ClaimButton", {1.85, 1.95}), (std::vector<bool>{false, true}));
  EXPECT_EQ(TextOf("BonusWinMenu/CollectedGroup/GemGroup/Text"), "7");
  EXPECT_EQ(TextOf("BonusWinMenu/ClaimButton/Text"), "CLAIM <size=80%>x</size>10");
  EXPECT_EQ(Timeline("BonusWinMenu/NoThanksButton", {4.85, 4.95}), (std::vector<bool>{false, true}));
  Click("BonusWinMenu/ClaimButton");
  ASSERT_EQ(services_.videoPlacements, (std::vector<std::string>{"bonus-level"}));
  int32_t before = gems_->GetGemCount();
  // Stands for the video having been watched to its end; until here the claim has paid nothing.
  services_.pendingSuccess();
  RunFrames(1);
  // 7 x 9 = 63 on top of the count before the claim. With the 7 collected in the level that makes
  // 70, the tenfold the button promises.
  EXPECT_EQ(gems_->GetGemCount(), before + 63);
  Advance(0.5, 0.01);
  EXPECT_GT(InventoryEffectsManager::instance->LiveParticleCount(), 30) << "75 gems leave in bursts of two";
  EXPECT_FALSE(Active("BonusWinMenu/ClaimButton"));
  // With the frame and the half second above, this reaches about 2.1 s after the video; the next
  // step ends near 2.26 s, and the restart has to fall between them.
  Advance(1.6, 0.01);
  EXPECT_EQ(services_.restarts, 0);
  Advance(0.15, 0.01);
  EXPECT_EQ(services_.restarts, 1);
}

TEST_F(Menus, AFailedLevelNamesItsProgressAndDeclineRestarts) {
  Init();
  Start();
  RaiseFail(37);
  SetTimeScale(0.1f);
  // The menu itself waits about 0.6 s after the fail, in real time although the game runs at a
  // tenth of its speed.
  EXPECT_EQ(Timeline("FailMenu", {0.55, 0.65}), (std::vector<bool>{false, true}));
  EXPECT_EQ(TextOf("FailMenu/Banner/Texts/Text"), "Level\nFailed");
  EXPECT_EQ(TextOf("FailMenu/ProgressInfo"), "37% Completed");
  EXPECT_EQ(TextOf("FailMenu/DeclineButton/Text"), "Tap to restart");
  Click("FailMenu/DeclineButton");
  EXPECT_EQ(services_.restarts, 1);
}

struct SecondChanceCase {
  bool canRevive;
  int revivesUsed;
  bool videoReady;
  bool offered;
};

// Menus is a plain fixture, so the parameter comes in through gtest's separate interface rather
// than TestWithParam.
class SecondChance : public Menus, public testing::WithParamInterface<SecondChanceCase> {};

TEST_P(SecondChance, IsOfferedOnlyWithARevivableFailAReviveLeftAndAVideoReady) {
  const SecondChanceCase& c = GetParam();
  services_.videoReady = c.videoReady;
  Init();
  Start();
  // Raised without a fail before it, simply to use up revives.
  for (int i = 0; i < c.revivesUsed; ++i) Revive();
  RaiseFail(50, c.canRevive);
  Advance(0.9);
  auto* chance = Widget("FailMenu/SecondChance").GetComponent<engine::CanvasGroup>();
  EXPECT_EQ(chance->alpha, c.offered ? 1.0f : 0.0f);
  // Checked along with the alpha, because a group at alpha 0 that still blocked raycasts would
  // swallow taps meant for the menu.
  EXPECT_EQ(chance->blocksRaycasts, c.offered);
}

// The first three rows vary the revives already used: 0 and 1 still get the offer, 2 does not. The
// last two start from the good case and break one condition each, the revivable fail and then the
// ready video.
INSTANTIATE_TEST_SUITE_P(Table, SecondChance,
                         testing::Values(SecondChanceCase{true, 0, true, true}, SecondChanceCase{true, 1, true, true},
                                         SecondChanceCase{true, 2, true, false}, SecondChanceCase{false, 0, true, false},
                                         SecondChanceCase{true, 0, false, false}));

TEST_F(Menus, TheSecondChanceTimesOutBehindItsCircleUnlessTheVideoIsAskedFor) {
  Init();
  Start();
  RaiseFail();
  SetTimeScale(0.1f);
  Advance(0.7);
  auto* circle = Widget("FailMenu/SecondChance/HeartGroup/Circle").GetComponent<engine::Image>();
  auto* chance = Widget("FailMenu/SecondChance").GetComponent<engine::CanvasGroup>();
  Advance(5, 0.01);
  // The circle empties over 10 s, beginning when the menu appears near 0.6 s. The reading comes
  // about 5.1 s into that, near 0.49, and the tolerance of 0.02 allows for 0.2 s.
  EXPECT_NEAR(circle->fillAmount, 0.5f, 0.02f);
  Click("FailMenu/SecondChance/Button");
  ASSERT_EQ(services_.videoPlacements, (std::vector<std::string>{"second-chance"}));
  float stopped = circle->fillAmount;
  // Long enough to matter: 5.1 s have gone, so a countdown that kept running would pass its 10 s
  // during this wait and take the offer away.
  Advance(6, 0.01);
  EXPECT_FLOAT_EQ(circle->fillAmount, stopped) << "the circle stops where it stands";
  EXPECT_EQ(chance->alpha, 1.0f) << "no time-out while the video runs";
  services_.pendingSuccess();
  Advance(0.4);
  EXPECT_FALSE(IsUp("FailMenu")) << "the revive hides the menu";
  EXPECT_EQ(run_->state, gameplay::GameManager::State::PLAYING);

  // The same run fails again with one revive used, so the offer is made once more, this time with
  // nobody pressing its button.
  RaiseFail();
  Advance(0.7);
  // Ends 11.1 s after the fail, a little past the 0.6 s delay, the 10 s countdown and the 0.3 s
  // fade, which add up to 10.9 s.
  Advance(10.4, 0.01);
  EXPECT_EQ(chance->alpha, 0.0f) << "10 s, then a 0.3 s fade";
  EXPECT_FALSE(chance->blocksRaycasts);
}

// ---- Settings ----

TEST_F(Menus, SettingsWriteThePreferencesWithTheirFeedback) {
  Init();
  Advance(0.4);
  manager_->Invoke("ShowSettingsMenu");
  Preferences& prefs = *Preferences::instance;
  // Fixes the starting state, so the first click below turns sound off whatever the default is.
  prefs.SetSound(true);
  Click("SettingsMenu/Panel/Sound/SoundButton");
  EXPECT_FALSE(prefs.IsSoundOn());
  EXPECT_TRUE(services_.sounds.empty()) << "turning sound off is silent";
  Click("SettingsMenu/Panel/Sound/SoundButton");
  // One entry after two clicks: the sound belongs to the click that turned sound on.
  EXPECT_EQ(services_.sounds, (std::vector<std::string>{"default/click@1.00"}));

  // Starts from off, so the first click asks for vibration and the second takes it back before the
  // feedback is due. The third click is left alone for 0.15 s and gives the single pulse.
  prefs.SetVibration(false);
  Click("SettingsMenu/Panel/Vibration/VibrationButton");
  Advance(0.05);
  Click("SettingsMenu/Panel/Vibration/VibrationButton");  // undone within 0.1 s
  Advance(0.2);
  EXPECT_TRUE(services_.vibrations.empty());
  Click("SettingsMenu/Panel/Vibration/VibrationButton");
  Advance(0.15);
  EXPECT_EQ(services_.vibrations, (std::vector<MenuServices::Vibration>{MenuServices::Vibration::MEDIUM}));

  bool notifications = prefs.AreNotificationsOn();
  // Presses 0.1 s apart keep putting the reschedule off, so none has happened after the fifth.
  // Another 0.15 s of quiet brings exactly one. Five is odd, so the preference ends up flipped.
  for (int i = 0; i < 5; ++i) {
    Click("SettingsMenu/Panel/Notifications/NotificationsButton");
    Advance(0.1);
  }
  EXPECT_EQ(services_.reschedules, 0);
  Advance(0.15);
  EXPECT_EQ(services_.reschedules, 1);
  EXPECT_EQ(prefs.AreNotificationsOn(), !notifications);
}

TEST_F(Menus, TheRateOfferOpensTheStoreFromFourStars) {
  Init();
  // The first number is a zero-based star and the path adds one, so the pairs press Star3 and
  // Star4. The opens are a running total: three stars leave it at 0, four raise it to 1.
  for (auto [star, opens] : {std::pair{2, 0}, std::pair{3, 1}}) {
    manager_->Show("RateOffer");
    auto* rate = Widget("RateOffer/Box/RateButton").GetComponent<engine::Button>();
    // On the second pass this also shows that reopening the offer forgets the star chosen the
    // first time.
    EXPECT_FALSE(rate->interactable) << "no star chosen yet";
    EXPECT_FALSE(Active("RateOffer/Box/CloseButton"));
    Click("RateOffer/Box/Stars/Star" + std::to_string(star + 1));
    EXPECT_TRUE(rate->interactable);
    EXPECT_TRUE(Active("RateOffer/Box/Stars/Star" + std::to_string(star + 1) + "/Active"));
    // The fifth star stays dark in both passes, so choosing a star does not light those above it.
    EXPECT_FALSE(Active("RateOffer/Box/Stars/Star5/Active"));
    Click("RateOffer/Box/RateButton");
    Advance(0.3);
    EXPECT_FALSE(IsUp("RateOffer"));
    EXPECT_EQ(services_.rateOpens, opens);
  }
}

// A phone's screen with cut-outs from the start.
class MenusWithCutOuts : public Menus {
 protected:
  // Switched on before the interface is built, so the start menu meets the inset from its first
  // layout.
  void BeforeStart() override { engine::Screen::SetSimulatedCutOuts(true); }
  void TearDown() override {
    Menus::TearDown();
    engine::Screen::SetSimulatedCutOuts(false);
  }
};

TEST_F(MenusWithCutOuts, TheAdStripGrowsByTheBottomInsetOnceAndGoesForGoodWithoutBanners) {
  Init();
  Advance(0.1);
  auto& strip = *Widget("StartMenu/BottomBar").GetComponent<engine::RectTransform>();
  float grown = strip.sizeDelta.y;
  EXPECT_FLOAT_EQ(grown, 110 + engine::Screen::safeArea().y) << "a canvas at scale 1 grows by the inset in pixels";
  Init();
  Advance(0.1);
  // The second Init must not add the inset again, which would give 110 plus twice the inset.
  EXPECT_FLOAT_EQ(strip.sizeDelta.y, grown) << "once per process";
  auto noBanners = std::make_shared<AppConfig>();
  noBanners->bannerAds = false;
  App::SetCurrentConfig(noBanners);
  Init();
  Advance(0.1);
  EXPECT_FALSE(Active("StartMenu/BottomBar"));
  App::SetCurrentConfig(nullptr);
  // Banners are allowed again by the restored config, yet the strip must not return.
  Init();
  Advance(0.1);
  EXPECT_FALSE(Active("StartMenu/BottomBar")) << "a strip once off stays off";
}

TEST_F(Menus, TheStartOverlayPulsesUntilTheRunStartsAndATapStartsIt) {
  auto config = std::make_shared<CommonUiConfig>();
  config->hasStartOverlay = true;
  commonUi_->config = config;
  Init();
  Advance(0.05);
  ASSERT_TRUE(Active("StartMenu/StartOverlay"));
  engine::Transform& text = Widget("StartMenu/StartOverlay/Text").transform();
  // Takes off the 0.05 s already run, so the reading falls 0.95 s after Init. The text is then at
  // one extreme, narrow and tall, as x and y move against each other.
  Advance(0.95 - 0.05, 0.005);
  EXPECT_NEAR(text.localScale().x, 1 - StartOverlay::TEXT_SCALE_CHANGE_X, 0.01f);
  EXPECT_NEAR(text.localScale().y, 1 + StartOverlay::TEXT_SCALE_CHANGE_Y, 0.01f);
  Advance(0.6, 0.005);  // three wobbles later: wide and low
  EXPECT_NEAR(text.localScale().x, 1 + StartOverlay::TEXT_SCALE_CHANGE_X, 0.01f);
  EXPECT_NEAR(text.localScale().y, 1 - StartOverlay::TEXT_SCALE_CHANGE_Y, 0.01f);
  // Reaches 2.55 s in all: 0.25 s for the wobble to die down and 0.75 s into the pause before the
  // next round.
  Advance(0.25 + 0.75, 0.005);  // settled, and the next round waits
  EXPECT_NEAR(text.localScale().x, 1, 0.01f);
  int starts = 0;
  events_->AddListener<Events::Progression::Start>(commonUi_, std::function<void()>([&starts] { ++starts; }));
  Click("StartMenu/StartOverlay");
  EXPECT_EQ(starts, 1);
  // The tap has to do both: raise the start event once and end the pulse.
  EXPECT_FALSE(Widget("StartMenu/StartOverlay").GetComponent<StartOverlay>()->IsPulsing());
}

TEST_F(Menus, TheJoystickFadesInWhileTheFingerIsDownAndFollowsItsOriginAndKnob) {
  // The stick's state is set by hand: its own update would read the (absent) touch input.
  engine::GameObject& stickObject = engine::GameObject::Create("Stick");
  auto& stick = stickObject.AddComponent<QJoystick>();
  stick.SetEnabled(false);
  // The menu reads the stick through this static pointer, so it is set here and cleared at the end
  // of the test, before a later test could meet a stick that no longer exists.
  QJoystick::instance = &stick;
  stick.config.enabled = true;
  stick.config.show = true;
  stick.config.alpha = 0.8f;
  Init();
  Start();
  Advance(0.6);
  ASSERT_TRUE(Active("InGameMenu"));
  auto& group = *Widget("InGameMenu/Joystick").GetComponent<engine::CanvasGroup>();
  auto& background = *Widget("InGameMenu/Joystick/Background").GetComponent<engine::RectTransform>();
  auto& handle = *Widget("InGameMenu/Joystick/Handle").GetComponent<engine::RectTransform>();
  // Both sizes follow the configured radius, and a vec2 made from one number fills both axes, so
  // they are square.
  EXPECT_EQ(background.sizeDelta, glm::vec2(3.5f * stick.config.radius));
  EXPECT_EQ(handle.sizeDelta, glm::vec2(1.5f * stick.config.radius));
  EXPECT_EQ(group.alpha, 0);
  stick.mouseDown = true;
  stick.pointerStartPosition = {100, 200};
  stick.pointerEndPosition = {160, 230};
  // Five frames of 10 ms, half of the fade: half of the configured 0.8 is 0.4.
  Advance(0.05, 1.0 / 100);
  EXPECT_NEAR(group.alpha, 0.4f, 0.01f) << "half way through the 0.1 s fade";
  Advance(0.1, 1.0 / 100);
  // The fade stops at the configured alpha, not at 1.
  EXPECT_FLOAT_EQ(group.alpha, 0.8f);
  EXPECT_EQ(background.anchoredPosition, glm::vec2(100, 200)) << "the panel's rect is the screen's size here";
  EXPECT_EQ(handle.anchoredPosition, glm::vec2(160, 230));
  stick.mouseDown = false;
  Advance(0.15, 1.0 / 100);
  EXPECT_EQ(group.alpha, 0);
  // Turning the stick off in its config while the menu is up switches the whole joystick object
  // off, where lifting the finger just faded it to 0.
  stick.config.enabled = false;
  Advance(0.02);
  EXPECT_FALSE(Active("InGameMenu/Joystick"));
  QJoystick::instance = nullptr;
}

}  // namespace
