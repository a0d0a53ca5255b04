// The challenges screen over the real panel manager and challenge files: how each button looks,
// where a tap leads, the back key, the unlock video, the way into a challenge and back, and the
// start menu's badge.

#include <array>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/challenges/Challenges.h"
#include "tests/ui/game/MenuFixture.h"
#include "ui/game/challenges/ChallengeStartMenu.h"
#include "ui/game/challenges/ChallengesMenu.h"
#include "ui/game/challenges/ChallengesNotificationController.h"
#include "ui/game/menus/StartMenu.h"

namespace {

constexpr int32_t COUNT = ChallengesManager::CHALLENGE_COUNT;

// What the file holds for one challenge, and so how its button must look:
// L locked and unfinished, O open (its video, if any, watched), V open but waiting for its video,
// F finished (video watched).
using States = std::string;

// "challenges.bin": version 1, the count, a finished and a video flag per challenge, the played flag.
Bytes ChallengesFile(const States& states, bool played = false) {
  // Two 4-byte integers, then two flags for each of the 15 challenges and the played flag: 8 + 30
  // + 1 = 39 bytes. 'L' and 'V' both write 0, 0, so the file cannot tell them apart; the game has
  // to work out the lock from the challenges before. The string needs one letter per challenge, or
  // the bytes no longer match the count in the header.
  Bytes bytes = Int32Bytes({1, COUNT});
  for (char state : states) {
    bytes.push_back(state == 'F');
    bytes.push_back(state == 'F' || state == 'O');
  }
  bytes.push_back(played);
  return bytes;
}

// The open, unfinished colours and the locked greys the design fixes for fifteen buttons.
constexpr std::array<std::array<float, 3>, COUNT> OPEN_COLORS{{{0, 0.655f, 1},     {0, 0.712f, 0.883f},
                                                               {0, 0.770f, 0.767f}, {0, 0.827f, 0.650f},
                                                               {0, 0.885f, 0.533f}, {0, 0.942f, 0.417f},
                                                               {0, 1, 0.3f},        {0.333f, 1, 0.2f},
                                                               {0.667f, 1, 0.1f},   {1, 1, 0},
                                                               {1, 0.833f, 0},      {1, 0.667f, 0},
                                                               {1, 0.5f, 0},        {1, 0.333f, 0},
                                                               {1, 0.167f, 0}}};
// Each grey is 0.03 darker than the one before, from 0.70 down to 0.28.
constexpr std::array<float, COUNT> GREYS{0.70f, 0.67f, 0.64f, 0.61f, 0.58f, 0.55f, 0.52f, 0.49f,
                                         0.46f, 0.43f, 0.40f, 0.37f, 0.34f, 0.31f, 0.28f};

// Puts the real challenge panels and the Challenges component into the menu fixture. Derived
// fixtures choose the save file by filling states_ and played_ in their constructors, which
// GoogleTest runs before SetUp.
class ChallengesScreen : public MenuFixture {
 protected:
  void SetUp() override {
    // The real card opener, which the menu fixture replaces by a recorder.
    MenuServices::Reset();
    // Has to be taken between the reset and the base SetUp; after that the services hold the
    // recorder.
    openCard_ = MenuServices::Get().openChallengeCard;
    MenuFixture::SetUp();
    // Put back after the base SetUp, which would otherwise leave taps ending in the recorder.
    MenuServices::Get().openChallengeCard = openCard_;
    for (const char* name : {"ChallengesMenu", "ChallengeStartMenu"}) {
      if (engine::GameObject* standIn = canvasObject_->Find(name)) engine::GameObject::DestroyImmediate(standIn);
      auto prefab = engine::Prefab::Load(std::string("prefabs/ui/") + name + ".json");
      ASSERT_TRUE(prefab && prefab->Instantiate(canvasObject_)) << name;
    }
    kept_->AddComponent<Challenges>();
    RunFrames(1);
    Init();  // a common level, as at the game's start
    RunFrames(1);
  }
  // The file has to lie in storage before the game reads it. With empty states_ nothing is
  // written, which gives a launch without a challenges file.
  void BeforeStart() override {
    if (!states_.empty()) PutFile(ChallengesManager::SAVE_FILE_NAME, ChallengesFile(states_, played_));
  }
  // Asks for the panel by name, then lets a second pass so that it is up before a test taps or
  // reads it.
  void OpenScreen() {
    manager_->Invoke("ShowChallengesMenu");
    Advance(1);
  }

  // `index` counts from 0 and follows the order of the children in the prefab, so reordering them
  // there shifts what these tests look at.
  engine::GameObject& Button(int32_t index) {
    return Widget("ChallengesMenu/ScrollRect/ListParent/Challenges").children()[static_cast<size_t>(index)].operator*();
  }
  // Reads the object's own active flag, so a hidden parent does not make this false. The path must
  // exist, because the result of Find is used unchecked.
  bool Shown(int32_t index, const std::string& path) { return Button(index).Find(path)->activeSelf(); }
  glm::vec4 Colour(int32_t index) { return Button(index).Find("Button")->GetComponent<engine::Image>()->color; }
  // A box counts as open only if it is active and also takes taps; one that is still active but
  // lets raycasts through is closed to the player.
  bool BoxOpen(const std::string& box) {
    engine::GameObject& object = Widget("ChallengesMenu/" + box);
    return object.activeSelf() && object.GetComponent<engine::CanvasGroup>()->blocksRaycasts;
  }
  std::string TextOf(const std::string& path) { return Widget(path).GetComponent<engine::Text>()->text; }
  // Looked up anew on each call, so it works only while the panel exists.
  ChallengesMenu& Menu() { return *Panel("ChallengesMenu").GetComponent<ChallengesMenu>(); }

  std::function<void(int32_t)> openCard_;
  States states_;  // the challenges file at launch; none when empty
  bool played_ = false;
};

class FirstTwoFinished : public ChallengesScreen {
 protected:
  // The third challenge (index 2) comes out as open but waiting for its video: the letters give it
  // the same two zero flags, and its predecessor is finished. Index 3 stays locked.
  FirstTwoFinished() { states_ = "FFLLLLLLLLLLLLL"; }
};

struct AppearanceCase {
  std::string name;
  States states;
};

void PrintTo(const AppearanceCase& c, std::ostream* out) { *out << c.name; }

class ChallengeButtons : public ChallengesScreen, public testing::WithParamInterface<AppearanceCase> {
 protected:
  // GoogleTest sets the parameter before it builds the fixture, so it can be read in the
  // constructor, early enough for the save file.
  ChallengeButtons() { states_ = GetParam().states; }
};

TEST_P(ChallengeButtons, TakeTheColourAndSignsOfTheirState) {
  const States& states = GetParam().states;
  // Guards the loop, which indexes the string up to COUNT.
  ASSERT_EQ(states.size(), static_cast<size_t>(COUNT));
  OpenScreen();
  for (int32_t i = 0; i < COUNT; ++i) {
    SCOPED_TRACE("#" + std::to_string(i + 1));
    const char state = states[static_cast<size_t>(i)];
    const bool locked = state == 'L';
    // A finished button is its open colour times 0.75, alpha included: (0, 0.655, 1, 1) becomes
    // about (0, 0.491, 0.75, 0.75).
    glm::vec4 expected = locked ? glm::vec4(GREYS[i], GREYS[i], GREYS[i], 1)
                                : glm::vec4(OPEN_COLORS[i][0], OPEN_COLORS[i][1], OPEN_COLORS[i][2], 1) *
                                      (state == 'F' ? 0.75f : 1.0f);
    glm::vec4 colour = Colour(i);
    // The tolerance allows for the table's rounding to three decimals.
    for (int c = 0; c < 4; ++c) EXPECT_NEAR(colour[c], expected[c], 1e-3) << "channel " << c;
    EXPECT_EQ(Shown(i, "Lock"), locked);
    // A challenge waiting for its video shows its number too; the video sign comes in addition.
    EXPECT_EQ(Shown(i, "NumberLayout/Number"), !locked);
    EXPECT_EQ(Shown(i, "NumberLayout/Video"), state == 'V');
    EXPECT_EQ(Shown(i, "CheckMark"), state == 'F');
  }
}

// A file's states are what it holds; the expectation strings spell the lock chain out.
INSTANTIATE_TEST_SUITE_P(
    Table, ChallengeButtons,
    testing::Values(AppearanceCase{"Fresh", "OLLLLLLLLLLLLLL"},
                    AppearanceCase{"FirstTwoFinished", "FFVLLLLLLLLLLLL"},
                    AppearanceCase{"FirstFiveFinishedSixthsVideoWatched", "FFFFFOLLLLLLLLL"},
                    AppearanceCase{"AllFinished", "FFFFFFFFFFFFFFF"}),
    [](const testing::TestParamInfo<AppearanceCase>& info) { return info.param.name; });

struct ClickCase {
  std::string name;
  int32_t index;
  // Both false means the tap must open nothing, as for a locked challenge.
  bool challengeBox, videoBox;
};

void PrintTo(const ClickCase& c, std::ostream* out) { *out << c.name; }

class ChallengeClicks : public FirstTwoFinished, public testing::WithParamInterface<ClickCase> {};

TEST_P(ChallengeClicks, OpenTheBoxTheButtonCallsFor) {
  const ClickCase& c = GetParam();
  OpenScreen();
  // Goes through the button's own path, so its wiring to the menu is covered as well, unlike the
  // tests that call OnChallengeClicked directly.
  Click("ChallengesMenu/ScrollRect/ListParent/Challenges/" + Button(c.index).name());
  Advance(0.5);
  EXPECT_EQ(BoxOpen("ChallengeBox"), c.challengeBox);
  EXPECT_EQ(BoxOpen("VideoBox"), c.videoBox);
  // Titles count from 1 while indices count from 0: index 1 reads "Challenge #2".
  std::string title = "Challenge #" + std::to_string(c.index + 1);
  if (c.challengeBox) {
    EXPECT_EQ(TextOf("ChallengesMenu/ChallengeBox/Box/TopBar/Title"), title);
    EXPECT_EQ(TextOf("ChallengesMenu/ChallengeBox/Box/Description"), challenges_->GetChallengeDescription(c.index));
  }
  if (c.videoBox) {
    EXPECT_EQ(TextOf("ChallengesMenu/VideoBox/Box/TopBar/Title"), title);
  }
}

INSTANTIATE_TEST_SUITE_P(Table, ChallengeClicks,
                         testing::Values(ClickCase{"Locked", 3, false, false}, ClickCase{"Open", 1, true, false},
                                         ClickCase{"VideoLocked", 2, false, true}),
                         [](const testing::TestParamInfo<ClickCase>& info) { return info.param.name; });

struct BackCase {
  std::string name;
  int32_t openIndex;  // -1: no box
  bool screenStays;
};

void PrintTo(const BackCase& c, std::ostream* out) { *out << c.name; }

class ChallengesBackKey : public FirstTwoFinished, public testing::WithParamInterface<BackCase> {};

TEST_P(ChallengesBackKey, ClosesTheChallengeBoxAloneOrElseTheScreenWithAClick) {
  const BackCase& c = GetParam();
  // Shown first, so that there is a panel beneath to return to when the challenges screen closes.
  manager_->Invoke("ShowStartMenu");
  OpenScreen();
  if (c.openIndex >= 0) Menu().OnChallengeClicked(c.openIndex);
  Advance(0.5);
  // Drops the sounds made while opening, so that what is left belongs to the back key.
  services_.sounds.clear();
  EXPECT_TRUE(UiManager::HandleBackButton());
  Advance(0.5);
  EXPECT_EQ(IsUp("ChallengesMenu"), c.screenStays);
  EXPECT_FALSE(BoxOpen("ChallengeBox"));
  // Closing just the box is silent; leaving the screen plays one click at normal pitch.
  EXPECT_EQ(services_.sounds, c.screenStays ? std::vector<std::string>{} : std::vector<std::string>{"default/click@1.00"});
  if (!c.screenStays) {
    EXPECT_TRUE(IsUp("StartMenu"));
  }
}

// The two boxes differ on purpose here: with the video box open the back key leaves the whole
// screen, while the challenge box takes the key for itself.
INSTANTIATE_TEST_SUITE_P(Table, ChallengesBackKey,
                         testing::Values(BackCase{"ChallengeBoxOpen", 1, true}, BackCase{"VideoBoxOpen", 2, false},
                                         BackCase{"NothingOpen", -1, false}),
                         [](const testing::TestParamInfo<BackCase>& info) { return info.param.name; });

// Stops each test at the point where the unlock video has been asked for but has not ended. The
// tests then play one ending through the callbacks kept in services_.
class ChallengeVideo : public FirstTwoFinished {
 protected:
  void SetUp() override {
    FirstTwoFinished::SetUp();
    OpenScreen();
    Menu().OnChallengeClicked(2);
    Advance(0.5);
    Click("ChallengesMenu/VideoBox/Box/Buttons/Start");
    // Without this request there would be no callback to run, so the test ends here if it is
    // missing.
    ASSERT_EQ(services_.videoPlacements, std::vector<std::string>{"unlock-challenge"});
    // Taken after the request, so a later difference comes from how the video ended.
    before_ = StoredBytes(ChallengesManager::SAVE_FILE_NAME);
  }
  // Byte of the video flag of challenge `index` in the file.
  static size_t VideoFlagAt(int32_t index) { return 8 + 2 * static_cast<size_t>(index) + 1; }
  Bytes before_;
};

TEST_F(ChallengeVideo, AWatchedVideoOpensTheChallengeAtOnceAndIsSaved) {
  // Plays the part of the video service reporting a fully watched video.
  services_.pendingSuccess();
  Advance(0.5);
  EXPECT_TRUE(challenges_->GetChallenge(2)->IsSpecialUnlockConditionComplete());
  EXPECT_FALSE(BoxOpen("VideoBox"));
  EXPECT_TRUE(BoxOpen("ChallengeBox"));
  EXPECT_EQ(TextOf("ChallengesMenu/ChallengeBox/Box/TopBar/Title"), "Challenge #3");
  EXPECT_FALSE(Shown(2, "NumberLayout/Video"));
  Bytes stored = StoredBytes(ChallengesManager::SAVE_FILE_NAME);
  // VideoFlagAt(2) is 8 + 2 * 2 + 1 = 13: past the header, two flag pairs and the finished flag of
  // this challenge.
  ASSERT_GT(stored.size(), VideoFlagAt(2));
  EXPECT_EQ(stored[VideoFlagAt(2)], 1);
  // Sets the one expected change back, so a plain comparison covers the rest of the file, the
  // played flag included.
  stored[VideoFlagAt(2)] = 0;
  EXPECT_EQ(stored, before_) << "only the video flag changes";
}

TEST_F(ChallengeVideo, AVideoClosedEarlyChangesNothing) {
  // The menu may pass no failure callback. In that case the video ends without a report, and the
  // state must still be as before.
  if (services_.pendingFailure) services_.pendingFailure();
  Advance(0.5);
  EXPECT_FALSE(challenges_->GetChallenge(2)->IsSpecialUnlockConditionComplete());
  EXPECT_TRUE(BoxOpen("VideoBox"));
  EXPECT_FALSE(BoxOpen("ChallengeBox"));
  EXPECT_TRUE(Shown(2, "NumberLayout/Video"));
  EXPECT_EQ(StoredBytes(ChallengesManager::SAVE_FILE_NAME), before_);
}

TEST_F(ChallengeVideo, AVideoEndingAfterTheScreenIsGoneStillUnlocksWithoutTouchingIt) {
  // From here on the panel and its widgets are gone, so the test checks just the challenge data
  // and the file. A callback that still used the panel would reach a destroyed object.
  engine::GameObject::DestroyImmediate(&Panel("ChallengesMenu"));
  services_.pendingSuccess();
  EXPECT_TRUE(challenges_->GetChallenge(2)->IsSpecialUnlockConditionComplete());
  EXPECT_EQ(StoredBytes(ChallengesManager::SAVE_FILE_NAME)[VideoFlagAt(2)], 1);
}

class ChallengeRoundTrip : public ChallengesScreen {
 protected:
  // With the first challenge finished, the second (index 1) is open and needs no video.
  ChallengeRoundTrip() { states_ = "FLLLLLLLLLLLLLL"; }
 protected:
  // Start from the challenge box of `index`, then the restart the start asks for.
  void StartFromBox(int32_t index) {
    OpenScreen();
    Menu().OnChallengeClicked(index);
    Advance(0.5);
    Click("ChallengesMenu/ChallengeBox/Box/Buttons/Start");
    Init();
    Advance(0.5);
  }
};

TEST_F(ChallengeRoundTrip, HomeFromTheStartPanelReopensTheScreenOnThatChallengesBox) {
  StartFromBox(1);
  ASSERT_TRUE(challenges_->IsAnyChallengeActive());
  EXPECT_EQ(challenges_->GetActiveChallengeNumber(), 2);
  EXPECT_EQ(announced_.back(), (AnnouncedLevel{LevelType::CHALLENGE, 2}));
  ASSERT_TRUE(IsUp("ChallengeStartMenu"));
  Click("ChallengeStartMenu/HomeButton");
  EXPECT_EQ(services_.restarts, 1);
  // Carries out the restart that the home button asked for. The way back must survive it: the
  // level is common again, yet the screen reopens on the box the player came from.
  Init();
  Advance(0.5);
  EXPECT_FALSE(challenges_->IsAnyChallengeActive());
  EXPECT_EQ(announced_.back().type, LevelType::COMMON);
  EXPECT_TRUE(IsUp("ChallengesMenu"));
  EXPECT_TRUE(BoxOpen("ChallengeBox"));
  EXPECT_EQ(TextOf("ChallengesMenu/ChallengeBox/Box/TopBar/Title"), "Challenge #2");
}

TEST_F(ChallengeRoundTrip, AFirstWinReopensThePlainScreenWithTheChallengeChecked) {
  StartFromBox(1);
  Start();
  RaiseWin();
  Init();
  Advance(1);
  EXPECT_FALSE(challenges_->IsAnyChallengeActive());
  EXPECT_TRUE(IsUp("ChallengesMenu"));
  // Unlike the way home, a win does not bring the box back.
  EXPECT_FALSE(BoxOpen("ChallengeBox"));
  EXPECT_TRUE(Shown(1, "CheckMark"));
  // The win also frees the next challenge, which now waits for its video.
  EXPECT_FALSE(Shown(2, "Lock"));
  EXPECT_TRUE(Shown(2, "NumberLayout/Video"));
}

TEST_F(ChallengesScreen, TheHomeButtonOutsideAChallengeIsRefused) {
  // Calls the handler directly, as no challenge is running that would bring the start panel up.
  // The press must leave an error in the log and ask for no restart.
  Panel("ChallengeStartMenu").GetComponent<ChallengeStartMenu>()->OnHomeButtonPressed();
  EXPECT_EQ(services_.restarts, 0);
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Error,
                           "The challenge start panel's home button was pressed outside a challenge"));
}

struct BadgeCase {
  std::string name;
  int32_t level;
  bool played;
  bool shown;
};

class ChallengesBadge : public ChallengesScreen {
 protected:
  // Builds the button on the first call and returns the same marker afterwards. Its parents and
  // the marker itself are switched on here, so the alpha of the CanvasGroup is what tells whether
  // the badge shows.
  engine::GameObject& Marker() {
    if (!button_) {
      auto prefab = engine::Prefab::Load("prefabs/ui/ChallengesButton.json");
      button_ = prefab ? prefab->Instantiate(canvasObject_) : nullptr;
      button_->Find("Notifications")->SetActive(true);
      button_->Find("Notifications/Marker")->SetActive(true);
    }
    return *button_->Find("Notifications/Marker");
  }
  float Alpha() { return Marker().GetComponent<engine::CanvasGroup>()->alpha; }
  engine::GameObject* button_ = nullptr;
};

void PrintTo(const BadgeCase& c, std::ostream* out) { *out << c.name; }

class ChallengesBadgeCases : public ChallengesBadge, public testing::WithParamInterface<BadgeCase> {
 protected:
  // The played flag is part of the file, so it must be set before SetUp writes it.
  ChallengesBadgeCases() {
    states_ = "OLLLLLLLLLLLLLL";
    played_ = GetParam().played;
  }
};

TEST_P(ChallengesBadgeCases, ShowsFromLevelTwentyUntilAChallengeIsPlayed) {
  const BadgeCase& c = GetParam();
  levels_->commonLevelNumber = c.level;
  // Called for its side effect: the button is made once the level is set, and the badge then has
  // 0.2 s to settle.
  Marker();
  Advance(0.2);
  // The rule, the start menu's count and the marker itself must agree.
  EXPECT_EQ(ChallengesNotificationController::ShouldShow(), c.shown);
  EXPECT_EQ(StartMenu::GetNotificationsCount(BottomButton::CHALLENGE), c.shown ? 1 : 0);
  EXPECT_FLOAT_EQ(Alpha(), c.shown ? 1 : 0);
}

// 19 and 20 mark the edge. The two played cases show that reaching a higher level does not bring
// the badge back.
INSTANTIATE_TEST_SUITE_P(Table, ChallengesBadgeCases,
                         testing::Values(BadgeCase{"Level19", 19, false, false}, BadgeCase{"Level20", 20, false, true},
                                         BadgeCase{"Level20Played", 20, true, false},
                                         BadgeCase{"Level40Played", 40, true, false}),
                         [](const testing::TestParamInfo<BadgeCase>& info) { return info.param.name; });

// states_ stays empty here, so no file is prepared, and after the relaunch the played flag can
// only come from what the game saved itself.
TEST_F(ChallengesBadge, HidesForGoodAfterTheFirstStartAlsoAfterARelaunch) {
  levels_->commonLevelNumber = 20;
  Marker();
  Advance(0.2);
  ASSERT_FLOAT_EQ(Alpha(), 1);
  challenges_->StartChallenge(0);
  Advance(0.2);
  EXPECT_FLOAT_EQ(Alpha(), 0);
  // Ends the running try before the restart, so that the game goes on without an active challenge.
  challenges_->SetTryOver();
  Init();
  RestartProcess();
  // Set again after the relaunch, so a low level cannot be the reason for the hidden badge.
  levels_->commonLevelNumber = 20;
  // Asks the rule and not Marker(), since button_ still points to the button made before the
  // relaunch.
  EXPECT_FALSE(ChallengesNotificationController::ShouldShow());
}

}  // namespace
